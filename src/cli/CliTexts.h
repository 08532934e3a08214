#pragma once

#include "coretext/CoreText.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <system_error>

// pelorin-cli's texts for people go through CliTexts::tr (context "CliTexts"), the core's through
// Translated. Messages, help and the progress board reach the terminal as UTF-8; the report
// builds its lines in 8-bit text (Latin-1, one byte a column, which every German and Spanish
// letter has) and turns each line into UTF-8 as it goes out.
class CliTexts {
    Q_DECLARE_TR_FUNCTIONS(CliTexts)
};

std::string Utf8(const QString& text);
std::string Utf8(const CoreText& text);
std::string Latin1(const QString& text);
std::string Latin1(const CoreText& text);

// A file's failure in words: what a name that is no file is, or the system's reason.
QString ErrorText(const std::error_code& error);
