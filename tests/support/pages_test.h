#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Puts every global of the program, data layer and windows, back to its
// start-up value.
void reinitialiser_globales();

// Makes the offscreen platform show one screen of 1024 x 768 at 96 dots per
// inch, the smallest the program accepts; call before the application object
// is made. The screen's description is written into `dossier`.
bool ecran_1024_sur_768(const QTemporaryDir& dossier);

// The main function of a test run on that screen:
//     int main(int argc, char** argv) { return executer_sur_1024_sur_768<TestPage>(argc, argv); }
template <typename Test>
int executer_sur_1024_sur_768(int argc, char** argv)
{
    QTemporaryDir dossier;
    if (!ecran_1024_sur_768(dossier))
        return 1;
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Deletes every window left (not the popups their widgets own).
void detruire_fenetres();
