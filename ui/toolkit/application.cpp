#include "application.h"

namespace toolkit {
namespace {

// QApplication keeps a reference to these for its whole life.
int programArgc = 0;
char *programArgv[] = {nullptr, nullptr};

int &programNameOnly(int argc, char *argv[])
{
    programArgv[0] = argc > 0 ? argv[0] : nullptr;
    programArgc = programArgv[0] != nullptr ? 1 : 0;
    return programArgc;
}

} // namespace

Application::Application(int argc, char *argv[])
    : QApplication(programNameOnly(argc, argv), programArgv)
{
}

} // namespace toolkit
