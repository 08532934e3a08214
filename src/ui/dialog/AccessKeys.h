#pragma once

#include <QStringList>

// Gives each caption of a menu an access key of its own: the first letter or digit that no
// earlier caption holds as its key, trying the starts of words first, then every other
// character, case aside. A caption without a free character stays without one; ampersands
// already in a caption are shown as themselves.
QStringList WithAccessKeys(const QStringList& captions);

// The caption as it shows and as a screen reader says it: without the access-key marks
// ("P&roblems:" is "Problems:", "A && B" is "A & B").
QString WithoutAccessKeys(const QString& caption);
