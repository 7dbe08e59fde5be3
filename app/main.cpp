#include "app/calc_app.h"

int main(int argc, char* argv[]) {
    app::CCalcApp app;
    return app::RunProgram(app, argc, argv);
}
