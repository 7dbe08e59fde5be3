#include "app/calc_app.h"

int main(int argc, char* argv[]) {
    return platform::WinMain(theApp, argc, argv);
}
