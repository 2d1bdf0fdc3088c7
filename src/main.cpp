#include "MainWindow.h"
#include "ProgramStart.h"
#include "displayPlatform.h"
#include "memoryPolicy.h"

int main(int argc, char* argv[])
{
    keepFreedMemory();
    prepareDisplayPlatform();
    return runProgram<MainWindow>(argc, argv);
}
