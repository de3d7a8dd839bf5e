// The flat competence list editor: codes C01, C02 ... never repeated, exams
// kept line by line, the four files of "Valider", keys and colours.
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "referentiel/grille_liste.h"
#include "referentiel/pilote_editeur_liste.h"
#include "referentiel/saisie_competences_simple.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/noms_pages.h"

namespace {

// Keeps every byte of the literal, escapes included, for exact file comparisons.
QByteArray operator""_o(const char* s, std::size_t n) { return QByteArray(s, qsizetype(n)); }

// Message expected after a successful "Valider".
const QString TEXTE_PRISE_EN_COMPTE =
    QStringLiteral("La saisie sera prise en compte au prochain démarrage de l'application");

}  // namespace

class TestSaisieCompetencesSimple : public QObject, public PiloteEditeurListe {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm70> page;

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        // A fresh form per test; cleanup destroys it before the folder.
        page = std::make_unique<TForm70>();
        editeur = page.get();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup()
    {
        page.reset();
        dossier.reset();
    }

    void douze_competences()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("Saisie des compétences liste simple"));
        // A flat list has no task button.
        QVERIFY(!page->findChild<QPushButton*>("Button2"));
        page->findChild<QComboBox*>("lettre")->setCurrentText(QStringLiteral("B"));
        for (int n = 1; n <= 12; ++n)
            ajouter("Button1", QStringLiteral("Compétence %1").arg(n));
        QStringList attendus;
        for (int n = 1; n <= 12; ++n)
            attendus << QStringLiteral("CB%1").arg(n, 2, 10, QLatin1Char('0'));
        QCOMPARE(colonne(1), attendus);
        cliquer("Button5");
        cliquer("Button1");
        // After Button5 and Button1 the codes are again CB01 to CB12, and the last row now has no
        // definition.
        QCOMPARE(colonne(1), attendus);
        // The last row has no definition yet.
        RepondeurScripte r;
        r.ok();
        cliquer("Button1");
        QCOMPARE(r.textes(), QStringList{"La compétence n'a pas de définition"});
        // The refusal added no row.
        QCOMPARE(colonne(1), attendus);
    }

    void validee_rouverte_continuee()
    {
        ajouter("Button1", QStringLiteral("Lire un plan"));
        saisir(0, 1, QStringLiteral("e1"));
        // The exam is upper-cased as typed.
        QCOMPARE(grille()->cellule(0, 1), QStringLiteral("E1"));
        ajouter("Button1", QStringLiteral("Câbler"));
        {
            RepondeurScripte r;
            r.ok();
            cliquer("Button4");
            QCOMPARE(r.textes(), QStringList{TEXTE_PRISE_EN_COMPTE});
        }
        // The full list begins with a heading line before C01.
        QCOMPARE(dossier->lire("Template/liste_complete_competences.txt"),
                 "Comp\xE9tences\r\nC01 Lire un plan\r\nC02 C\xE2"
                 "bler\r\n"_o);
        QCOMPARE(dossier->lire("Template/liste_competences.txt"),
                 "C01 Lire un plan\r\nC02 C\xE2"
                 "bler\r\n"_o);
        // One exam line per competence: C01 has E1 and C02 none, giving "E1", then an empty line.
        QCOMPARE(dossier->lire("Template/liste_epreuves_paramatres.txt"), "E1\r\n\r\n"_o);
        QCOMPARE(dossier->lire("Template/liste_competences_simple.txt"), "liste simple\r\n"_o);
        rouvrir();
        QCOMPARE(colonne(1), (QStringList{"C01", "C02"}));
        QCOMPARE(colonne(0), (QStringList{"E1", ""}));
        cliquer("Button1");
        // After reopening, numbering goes on from the saved codes.
        QCOMPARE(colonne(1), (QStringList{"C01", "C02", "C03"}));
    }

    void echec_sans_information()
    {
        // A folder in place of the exam file makes its write fail.
        QVERIFY(QDir().mkpath(dossier->chemin("Template/liste_epreuves_paramatres.txt")));
        ajouter("Button1", QStringLiteral("a"));
        RepondeurScripte r;
        r.ok();
        cliquer("Button4");
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains(QStringLiteral("liste_epreuves_paramatres.txt")));
        // The marker file written on success is not created after the failure.
        QVERIFY(!dossier->existe("Template/liste_competences_simple.txt"));
    }

    void touches()
    {
        // The empty first row takes no key until it has its code.
        saisir(2, 1, QStringLiteral("x"));
        QCOMPARE(colonne(2), QStringList{""});
        ajouter("Button1", QStringLiteral("a"));
        saisir(1, 1, QStringLiteral("zz"));
        // The code column takes no typing either.
        QCOMPARE(colonne(1), QStringList{"C01"});
        cliquer_cellule(2, 1);
        taper(clavier(), QStringLiteral("bc"));
        // F-keys and Insert while editing change nothing.
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F10, Qt::Key_Insert})
            QTest::keyClick(clavier(), k);
        QTest::keyClick(clavier(), Qt::Key_Return);
        QCOMPARE(colonne(2), QStringList{"bc"});
        QVERIFY(page->isVisible());
    }

    void tout_supprimer()
    {
        ajouter("Button1", QStringLiteral("a"));
        ajouter("Button1", QStringLiteral("b"));
        {
            RepondeurScripte r;
            r.non();
            cliquer("Button3");
        }
        // non() keeps both rows.
        QCOMPARE(colonne(1), (QStringList{"C01", "C02"}));
        {
            RepondeurScripte r;
            r.oui();
            cliquer("Button3");
            QCOMPARE(r.textes(), QStringList{"Etes vous sûr de vouloir tout supprimer ?"});
        }
        QCOMPARE(colonne(1), QStringList{""});
        cliquer("Button1");
        // After everything is deleted, numbering starts again at C01.
        QCOMPARE(colonne(1), QStringList{"C01"});
    }

    void couleurs_et_ecran()
    {
        ajouter("Button1", QStringLiteral("a"));
        ajouter("Button1", QStringLiteral("b"));
        grille()->definir_cellule_courante(2, 2);
        const QColor jaune(255, 255, 193);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grille()->style_cellule(c, 1).fond, jaune);
        QCOMPARE(grille()->style_cellule(0, 2).fond, jaune);
        // The current cell (2, 2) shows the selection colour, while its neighbour (0, 2) keeps the
        // yellow.
        QCOMPARE(grille()->style_cellule(2, 2).fond, QColor(188, 222, 222));
        QVERIFY(page->width() <= 1024 && page->height() <= 768);
    }

    void affichee_par_sa_fonction()
    {
        RepondeurScripte r;
        QString nom;
        // Records the name of the dialog shown modally and closes it with 0.
        r.modal([&](QDialog* d) {
            nom = d->objectName();
            return 0;
        });
        afficher_saisie_competences_simple();
        // The function opens the form registered under the name noms_pages::TForm70.
        QCOMPARE(nom, QString(noms_pages::TForm70));
    }
};

QTEST_MAIN(TestSaisieCompetencesSimple)
#include "tst_saisie_competences_simple.moc"
