#include <clocale>

#include "cli/command_line.h"

int main(int argc, char** argv) {
    // The desktop's locale, as any program of ours takes it; the results keep their point.
    std::setlocale(LC_ALL, "");
    return RunRivkamCalc(argc, argv);
}
