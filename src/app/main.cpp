/*
 * Creates the application, sets it up and builds its windows, then runs the message loop.
 */
#include "ZelmoraStart.h"

int main(int argc, char* argv[])
{
    TZelmoraApplication app(argc, argv);
    SetUpApplication();
    TZelmoraWindows windows = CreateZelmoraWindows();
    return app.exec();
}
