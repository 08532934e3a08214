#include "CoreText.h"

#include "FormatNumber.h"

#include <string>

CoreText Literal(long long number) {
    if (number > kNumberCeiling)
        return CoreText(PELORIN_TEXT("Values", "more than %1"),
                        {CoreText(std::to_string(kNumberCeiling))});
    return CoreText(std::to_string(number));
}
