#pragma once

// Makes a choice box that has a name of its own (a non-editable QComboBox given an accessible
// name) go by that name for assistive tools, with its current choice as its value. On Linux Qt
// gives such a box its current text as its name, so a screen reader would call the line-setting
// boxes "9600" and "None". Safe to call more than once.
void NameChoiceBoxesForAssistiveTools();
