#include "mainwindow/MainWindow.h"
#include "app/ProgramStart.h"
#include "app/displayPlatform.h"
#include "app/memoryPolicy.h"

int main(int argc, char* argv[])
{
    keepFreedMemory();
    prepareDisplayPlatform();
    return runProgram<MainWindow>(argc, argv);
}
