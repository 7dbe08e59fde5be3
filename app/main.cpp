#include "app/calc_app.h"

int main(int argc, char* argv[]) {
    CCalcApp app;
    return RunProgram(app, argc, argv);
}
