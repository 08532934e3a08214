// Planted for the include check: pelorin-cli's terminal reaches up into the uploads.
#include "cli/terminal/CliTexts.h"
#include "cli/uploads/UploadRunner.h"
