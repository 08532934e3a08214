// Entry of the program.
#include "PelorinMain.h"

int main(int argc, char** argv) {
    return PelorinMain(argc, argv);
}
