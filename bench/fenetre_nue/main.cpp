// The start-up floor: a bare Qt window with a menu bar, shown, then running
// until it is closed. bench/demarrage.sh times it beside the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenetre nue"));
    for (const char* nom : {"Fichier", "Edition", "Affichage", "Aide"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(nom))->addAction(QStringLiteral("Quitter"));
    fenetre.resize(800, 600);
    fenetre.show();
    return app.exec();
}
