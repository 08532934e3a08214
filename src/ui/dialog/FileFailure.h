#pragma once

#include <QString>

#include <filesystem>
#include <system_error>

class QWidget;

// A path from a file dialog as the file layer takes it. File names are not format text: on
// Windows they reach it as UTF-16, its own wide form (a path built from bytes would take each byte
// for one character); elsewhere in the system's local 8-bit form.
std::filesystem::path LocalPath(const QString& path);

// Why a file could not be read or written, in the user's language: what it is when it is no file
// ("a pipe"), else the system's reason, ready to stand inside a sentence.
QString FileFailureReason(const std::error_code& error);

// Tells that a file could not be read or written: "NAME is a pipe, not a file." for what is no
// file (a pipe, socket or device, refused before anything could wait on it), else what failed,
// the name and the system's reason. File, Open and Save and the Frame Check's captures alike.
void ReportFileFailure(QWidget* owner, const QString& what, const QString& path,
                       const std::error_code& error);
