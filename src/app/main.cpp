#include "MainWindow.h"
#include "ProgramStart.h"

int main(int argc, char* argv[])
{
    return runProgram<MainWindow>(argc, argv);
}
