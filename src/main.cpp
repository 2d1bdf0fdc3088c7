/*
 * Makes two preparing calls, then returns runProgram's result for MainWindow as exit code.
 */
#include "app/ProgramStart.h"
#include "app/displayPlatform.h"
#include "app/memoryPolicy.h"
#include "mainwindow/MainWindow.h"

int main(int argc, char* argv[])
{
    keepFreedMemory();
    prepareDisplayPlatform();
    return runProgram<MainWindow>(argc, argv);
}
