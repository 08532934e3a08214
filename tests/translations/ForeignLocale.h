#pragma once

// Whether the run is under the Russian locale (ForeignLocaleMain.cpp), its system reasons in
// Russian; and the C library's words for "No such file or directory" there.
bool ForeignLocaleReady();
const char* ForeignNoSuchFile();
