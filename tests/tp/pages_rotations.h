#pragma once
// The pages a rotation test needs, created as the program creates them (main
// window first) in a temporary program folder, and destroyed in reverse order.
// A test class derives from it beside QObject and calls creer_pages() /
// detruire_pages() from initTestCase() / cleanupTestCase().

#include <QListWidget>
#include <QStringList>
#include <memory>

#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "tp/agenda.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"

class PagesRotations {
protected:
    std::unique_ptr<DossierTest> dossier;
    TForm1* principal = nullptr;
    TForm22* page = nullptr;
    TForm23* editeur = nullptr;
    TForm24* calendrier = nullptr;

    void creer_pages()
    {
        dossier = std::make_unique<DossierTest>();
        principal = new TForm1();
        page = new TForm22();
        editeur = new TForm23();
        calendrier = new TForm24();
    }

    void detruire_pages()
    {
        delete calendrier;
        delete editeur;
        delete page;
        delete principal;
        Form1 = nullptr;
        dossier.reset();
    }
};

inline QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}
