/*
 * Prepares the display platform, then hands the main window's type to runProgram.
 */
#include "MainWindow.h"
#include "ProgramStart.h"
#include "displayPlatform.h"

int main(int argc, char* argv[])
{
    prepareDisplayPlatform();
    return runProgram<MainWindow>(argc, argv);
}
