#pragma once

#include "coretext/CoreText.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <system_error>

// pelorin-cli's texts for people go through CliTexts::tr (context "CliTexts"), the core's through
// Translated. Texts for people stay QString until they reach the terminal as UTF-8, never 8-bit
// text; the format's values and frames join them from 8-bit text as Latin-1.
class CliTexts {
    Q_DECLARE_TR_FUNCTIONS(CliTexts)
};

std::string Utf8(const QString& text);
std::string Utf8(const CoreText& text);

// A file's failure in words: what a name that is no file is, or the system's reason.
QString ErrorText(const std::error_code& error);
