#pragma once

// Marks a text of the transfer room for translation, as PELORIN_NOOP does in the format rooms
// (which this room may not include): the text stays as it is here, lupdate reads the mark as
// QT_TRANSLATE_NOOP, and the window translates it where it shows it.
#define PELORIN_TRANSFER_NOOP(context, source) source
