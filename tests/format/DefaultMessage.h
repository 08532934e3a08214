#pragma once

#include <string>

// The display's default format as a message on the line, written out here, independently of the
// field list: Start and Stop marker, Total length, Suppress Leading Zeros, then the groups in
// message order; Mode Length 1 with NoCase on as 129; the unit texts with their blanks.
inline const std::string kDefaultText =
    "10,13,20,0,0,0,0,0,3,129,71,78,84,4,1,77,32,1,1,79,0,1,1,90,0,"
    "6,10,69,69,16,3,lb ,kg ,t  ,ton,oz ,g  ,   \r\n";
