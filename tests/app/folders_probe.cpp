// Makes the program's folders as its start does and prints the data folder's
// failure: "<folder>|<reason>", both empty when there is none.
#include "app/CGlobalSettings.h"

#include <cstdio>

int main()
{
    CGlobalSettings::initFolders();
    const WriteFailure& failure = CGlobalSettings::dataDirFailure;
    std::printf("%s|%s\n", failure.file.toUtf8().constData(), failure.reason.toUtf8().constData());
    return 0;
}
