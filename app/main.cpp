/*
 * Runs start-up, then the event loop; a refused start exits with status 0.
 */
#include <QApplication>

#include "app/demarrage.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!demarrer_programme(app))
        return 0;
    return app.exec();
}
