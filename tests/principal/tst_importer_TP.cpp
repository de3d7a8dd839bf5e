// The TP import page: reached through the menu, drops onto the open file's
// semesters, "Supprimer", "Valider", "Annuler" and the window-manager close.
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "core/fichier_suivi.h"
#include "core/importation_TP.h"
#include "core/tp/operations_rotations.h"
#include "principal/Ecran_principal.h"
#include "principal/importer_TP.h"
#include "support/dossier_test.h"
#include "support/fixture_TP.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/liste_glisser.h"
#include "ui/pages.h"

namespace {

// Message texts the scripted responder must see, compared exactly.
const QString AVERTISSEMENT_TP = QStringLiteral(
    "Si vous importez des TP(s) d'un autre fichier de suivi pour un même semestre, vous devrez modifier le nom "
    "des TP(s) importés sinon la fusion des données des compétences des deux fichiers ne sera pas possible");
const QString QUESTION_ENREGISTRER = QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?");
const QString PLEIN = QStringLiteral("Nombre maximal de TP(s) atteint !!...");
const QString MEME_NOM = QStringLiteral("Un TP porte déjà le même nom...");

enregistrement_TP& poser_TP(fichier_suivi& f, int s, int j, const QString& titre, int marque)
{
    enregistrement_TP& tp = poser_TP_marque(f, s, j, titre, marque);
    tp.numero = marque;
    tp.pour_epreuve = 1;
    tp.epreuve = QStringLiteral("E%1").arg(marque);
    tp.poids_competences[2] = 12.5;
    tp.taches[1].competence = 23;
    tp.taches[1].repere = QStringLiteral("A1");
    tp.taches[1].bareme = QStringLiteral("4");
    return tp;
}

// Item texts in row order, which matches the places shown.
QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// A drop on a list, as a drag from the page's lists would bring it.
bool deposer_donnees(QListWidget* cible, const QString& format, const QByteArray& octets)
{
    // The drop data is owned here; both events only borrow its pointer.
    auto donnees = std::make_unique<QMimeData>();
    donnees->setData(format, octets);
    // A point just above the bottom edge of the viewport, so it stays inside the target.
    const QPoint point(5, cible->viewport()->height() - 2);
    QDragEnterEvent entree(point, Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &entree);
    // A refused drag-enter sends no drop and reports false. This is how foreign formats and
    // non-target lists show up in the test.
    if (!entree.isAccepted())
        return false;
    QDropEvent depot(QPointF(point), Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &depot);
    return depot.isAccepted();
}


// Compares raw bytes over `n`, the size of a whole record or TP entry.
bool memes_octets(const void* a, const void* b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

}  // namespace

// Each slot builds a new folder, main window and import page after resetting the globals.
class TestImporterTP : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm51> page;

    // As the tests use them, lists 1 to NB_SEMESTRES show the other file's semesters, and list
    // NB_SEMESTRES + t shows semester t of the open file (liste(7) holds semester 1).
    QListWidget* liste(int n) { return page->findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(n)); }

    // A drop on `cible` of what a drag from source list s carries when the
    // title of place j is chosen there (the platform of the tests runs no real drag).
    bool deposer(QListWidget* cible, int s, int j)
    {
        // Items carry their place in Qt::UserRole. The matching row is made current so that
        // donnees_glisser encodes that TP. If no row matches, the current row is left as it was.
        ListeGlisser* source = page->liste_source(s);
        for (int i = 0; i < source->count(); ++i)
            if (source->item(i)->data(Qt::UserRole).toInt() == j)
                source->setCurrentRow(i);
        // When donnees_glisser returns null, deposer returns false without sending any event.
        const std::unique_ptr<QMimeData> donnees(source->donnees_glisser());
        return donnees && deposer_donnees(cible, QString::fromLatin1(FORMAT_GLISSER_IMPORT_TP),
                                          donnees->data(QString::fromLatin1(FORMAT_GLISSER_IMPORT_TP)));
    }
    // Buttons 1 to NB_SEMESTRES are "Supprimer", each under its open-file list; 7 is "Annuler" and
    // 8 is "Valider".
    QPushButton* bouton(int n) { return page->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); }

    // The other file on disk, and the open file's name; suivi_import is emptied
    // so that what the page shows comes from the read.
    QString fichiers()
    {
        QString erreur;
        const QString autre = dossier->chemin(QStringLiteral("collegue.EVA"));
        // A failed write stops the test run, since every later check would be meaningless.
        if (!ecrire_fichier_suivi(autre, suivi_import, &erreur))
            qFatal("%s", qPrintable(erreur));
        // Emptied after writing, so any TP the page shows must have been read back from
        // collegue.EVA.
        initialiser_suivi_import();
        // A path and displayed name make the import command see an open file.
        nom_fichier_affiche = QStringLiteral(" - classe.EVA");
        chemin_fichier = dossier->chemin(QStringLiteral("classe.EVA"));
        return autre;
    }

    void ouvrir_page()
    {
        // Shows the page directly, without the command's warning and open dialog.
        afficher_seul(page.get());
        QVERIFY(page->isVisible());
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm51>();
    }

    void cleanup()
    {
        // The page is destroyed before the main window it returns to.
        page.reset();
        principale.reset();
        dossier.reset();
    }

    void import_par_le_menu_puis_valider()
    {
        poser_TP(suivi_import, 3, 1, QStringLiteral("Autre"), 31);
        poser_TP(suivi_import, 3, 2, QStringLiteral("Variateur de vitesse"), 32);
        poser_TP(suivi_import, 6, 4, QStringLiteral("Domotique"), 64);
        const auto autre = std::make_unique<fichier_suivi>(suivi_import);
        poser_TP(suivi, 1, 1, QStringLiteral("T1"), 1);
        poser_TP(suivi, 1, 2, QStringLiteral("T2"), 2);
        suivi.donnees_importees = 1;
        const QString chemin = fichiers();
        // Expected result: the open record with donnees_importees cleared, and place 3 of semester
        // 1 (the first free one) holding an exact copy of the other file's semester 3, place 2.
        auto attendu = std::make_unique<fichier_suivi>(suivi);
        attendu->donnees_importees = 0;
        std::memcpy(&attendu->TP_semestre[1][3], &autre->TP_semestre[3][2], sizeof(enregistrement_TP));

        RepondeurScripte r;
        // OK to the warning, then the other file's path for the open dialog.
        r.ok().chemin(chemin);
        principale->commandes().importer_TP->trigger();
        QCOMPARE(r.textes(), QStringList{AVERTISSEMENT_TP});
        QVERIFY(page->isVisible());
        QVERIFY(!principale->isVisible());
        QCOMPARE(textes(liste(3)), (QStringList{"Autre", "Variateur de vitesse"}));
        QCOMPARE(textes(liste(6)), QStringList{"Domotique"});
        QCOMPARE(textes(liste(7)), (QStringList{"T1", "T2"}));
        QVERIFY(textes(liste(1)).isEmpty() && textes(liste(12)).isEmpty());

        QVERIFY(deposer(liste(7), 3, 2));
        QCOMPARE(textes(liste(7)), (QStringList{"T1", "T2", "Variateur de vitesse"}));
        // Dropping copies the title and doesn't remove it from its source list.
        QCOMPARE(liste(3)->count(), 2);  // the title stays in its source list
        // Valider writes into `suivi`, marks it modified and returns to the main window.
        QTest::mouseClick(bouton(8), Qt::LeftButton);

        QVERIFY(memes_octets(&suivi.TP_semestre[1][3], &autre->TP_semestre[3][2], sizeof(enregistrement_TP)));
        QVERIFY(memes_octets(&suivi, attendu.get(), sizeof(fichier_suivi)));
        QVERIFY(suivi_modifie);
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
    }

    void depots_refuses()
    {
        poser_TP(suivi_import, 1, 1, QStringLiteral("Moteur"), 11);
        poser_TP(suivi_import, 1, 2, QStringLiteral("moteur"), 12);
        // Semester 2 of the open file is filled to NB_TP, so any drop on list 8 finds no place.
        for (int j = 1; j <= NB_TP; ++j)
            poser_TP(suivi, 2, j, QStringLiteral("T%1").arg(j), 1);
        ouvrir_page();
        const auto avant = std::make_unique<fichier_suivi>(suivi);

        RepondeurScripte r;
        r.ok().ok();
        // The drop itself is accepted; the refusal comes afterwards as the PLEIN message, and the
        // list keeps NB_TP rows.
        QVERIFY(deposer(liste(8), 1, 1));  // the drop is taken, then refused with its message
        QCOMPARE(r.textes(), QStringList{PLEIN});
        QCOMPARE(liste(8)->count(), NB_TP);
        QVERIFY(deposer(liste(7), 1, 1));
        // "moteur" differs from "Moteur" only in case and is still accepted; a second "Moteur"
        // gets MEME_NOM.
        QVERIFY(deposer(liste(7), 1, 2));  // another case: accepted
        QVERIFY(deposer(liste(7), 1, 1));
        QCOMPARE(r.textes(), (QStringList{PLEIN, MEME_NOM}));
        QCOMPARE(textes(liste(7)), (QStringList{"Moteur", "moteur"}));

        // Only the six source lists of this page are dragged from: a drag of
        // another copy of the program names a TP of another file.
        const QString format = QString::fromLatin1(FORMAT_GLISSER_IMPORT_TP);
        // A token other than jeton_glisser() is refused as coming from another copy of the
        // program. An untagged payload, a hand-marked one and a foreign format are refused as
        // well.
        const QByteArray autre_copie = QByteArray::number(jeton_glisser() + 1) + ' ' + coder_glisser(1, {2});
        QVERIFY(!deposer_donnees(liste(9), format, autre_copie));
        QVERIFY(!deposer_donnees(liste(9), format, coder_glisser(1, {2})));
        QVERIFY(!deposer_donnees(liste(9), format, marquer_glisser("7 1")));
        QVERIFY(!deposer_donnees(liste(9), QStringLiteral("application/x-qabstractitemmodeldatalist"),
                                 QByteArray("1")));
        // A source list takes no drops, list 1 only drags, and list 7 starts no drag.
        QVERIFY(!deposer(liste(2), 1, 1));
        QCOMPARE(liste(1)->dragDropMode(), QAbstractItemView::DragOnly);
        QVERIFY(!liste(7)->dragEnabled());
        QVERIFY(liste(9)->count() == 0 && liste(2)->count() == 0);
        // None of these refusals may touch the record or set the modified mark.
        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
        QVERIFY(!suivi_modifie);
    }

    void supprimer_seulement_les_ajouts()
    {
        poser_TP(suivi_import, 2, 3, QStringLiteral("Moteur"), 23);
        poser_TP(suivi_import, 2, 5, QStringLiteral("Éclairage"), 25);
        poser_TP(suivi, 3, 1, QStringLiteral("Propre"), 1);
        ouvrir_page();
        QVERIFY(deposer(liste(9), 2, 3));
        QVERIFY(deposer(liste(9), 2, 5));

        // Three clicks that must remove nothing: no row chosen, a row belonging to the open file,
        // and the Supprimer of another list.
        QTest::mouseClick(bouton(3), Qt::LeftButton);  // nothing chosen
        liste(9)->setCurrentRow(0);
        QTest::mouseClick(bouton(3), Qt::LeftButton);  // the open file's own TP
        liste(9)->setCurrentRow(1);
        QTest::mouseClick(bouton(2), Qt::LeftButton);  // the button of another list
        QCOMPARE(textes(liste(9)), (QStringList{"Propre", "Moteur", "Éclairage"}));
        QTest::mouseClick(bouton(3), Qt::LeftButton);
        QCOMPARE(textes(liste(9)), (QStringList{"Propre", "Éclairage"}));

        QTest::mouseClick(bouton(8), Qt::LeftButton);
        // "Éclairage" takes place 2, the first free one after "Propre", and place 3 stays empty.
        QVERIFY(memes_octets(&suivi.TP_semestre[3][2], &suivi_import.TP_semestre[2][5], sizeof(enregistrement_TP)));
        QVERIFY(suivi.TP_semestre[3][3].titre.vide());
    }

    void la_liste_montre_les_places_enregistrees()
    {
        // The open file's semester 1 has a free place 2 (a TP removed elsewhere):
        // an added TP shows there, where "Valider" stores it.
        poser_TP(suivi_import, 2, 3, QStringLiteral("Moteur"), 23);
        poser_TP(suivi_import, 2, 5, QStringLiteral("<b>Gras</b> & Cie"), 25);
        // Semester 1 has a gap at place 2, so the first drop fills it and appears between T1 and
        // T3. The second goes to place 4.
        poser_TP(suivi, 1, 1, QStringLiteral("T1"), 1);
        poser_TP(suivi, 1, 3, QStringLiteral("T3"), 3);
        ouvrir_page();
        // Titles containing markup show as their literal text.
        QCOMPARE(textes(liste(2)), (QStringList{"Moteur", "<b>Gras</b> & Cie"}));
        QVERIFY(deposer(liste(7), 2, 3));
        QVERIFY(deposer(liste(7), 2, 5));
        QCOMPARE(textes(liste(7)), (QStringList{"T1", "Moteur", "T3", "<b>Gras</b> & Cie"}));

        liste(7)->setCurrentRow(2);
        QTest::mouseClick(bouton(1), Qt::LeftButton);  // "T3" is the open file's own
        QCOMPARE(liste(7)->count(), 4);
        liste(7)->setCurrentRow(3);
        QTest::mouseClick(bouton(1), Qt::LeftButton);
        QCOMPARE(textes(liste(7)), (QStringList{"T1", "Moteur", "T3"}));
        // A TP removed can be dropped again; it returns to place 4.
        QVERIFY(deposer(liste(7), 2, 5));
        QTest::mouseClick(bouton(8), Qt::LeftButton);

        // Row j - 1 of list 7 matches place j of semester 1 after Valider.
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(suivi.TP_semestre[1][j].titre.texte(), textes(liste(7)).value(j - 1));
        QVERIFY(memes_octets(&suivi.TP_semestre[1][2], &suivi_import.TP_semestre[2][3], sizeof(enregistrement_TP)));
        QVERIFY(memes_octets(&suivi.TP_semestre[1][4], &suivi_import.TP_semestre[2][5], sizeof(enregistrement_TP)));
    }

    void TP_qui_deborde_de_ses_champs()
    {
        // The other file holds one TP whose remarks of row 7 claim 200 characters.
        poser_TP(suivi_import, 3, 1, QStringLiteral("Sain"), 31);
        // A remarks length of 200 on task 7 makes this TP fail the check, while "Sain" passes.
        poser_TP(suivi_import, 3, 2, QStringLiteral("Abîmé"), 32).taches[7].remarques.longueur = 200;
        poser_TP(suivi, 1, 1, QStringLiteral("T1"), 1);
        const QString chemin = fichiers();
        auto attendu = std::make_unique<fichier_suivi>(suivi);

        RepondeurScripte r;
        r.ok().chemin(chemin);
        principale->commandes().importer_TP->trigger();
        QCOMPARE(textes(liste(3)), (QStringList{"Sain", "Abîmé"}));
        r.ok();
        QVERIFY(deposer(liste(7), 3, 2));
        // The drop is refused with message_TP_non_conforme, which names the title in « ».
        QCOMPARE(r.dernier_texte(), message_TP_non_conforme(QStringLiteral("Abîmé")));
        QVERIFY(r.dernier_texte().contains(QStringLiteral("« Abîmé »")));
        QCOMPARE(textes(liste(7)), QStringList{"T1"});
        QTest::mouseClick(bouton(8), Qt::LeftButton);
        // Valider after the refusal stores nothing, so the record is unchanged.
        QVERIFY(memes_octets(&suivi, attendu.get(), sizeof(fichier_suivi)));
    }

    void annuler_ou_fermer_ne_change_rien_data()
    {
        QTest::addColumn<bool>("fermeture");
        QTest::newRow("Annuler") << false;
        QTest::newRow("fermeture de la fenêtre") << true;
    }

    void annuler_ou_fermer_ne_change_rien()
    {
        QFETCH(bool, fermeture);
        poser_TP(suivi_import, 1, 1, QStringLiteral("Moteur"), 11);
        poser_TP(suivi, 1, 1, QStringLiteral("T1"), 1);
        ouvrir_page();
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        // Drops the same source TP (semester 1, place 1) onto every semester of the open file.
        for (int t = 1; t <= NB_SEMESTRES; ++t)
            QVERIFY(deposer(liste(NB_SEMESTRES + t), 1, 1));
        // Closing the window must behave exactly like "Annuler".
        if (fermeture)
            QVERIFY(page->close());
        else
            QTest::mouseClick(bouton(7), Qt::LeftButton);

        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
        QVERIFY(!suivi_modifie);
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
        // The page is shown again and must have forgotten the drops.
        ouvrir_page();  // the drops are forgotten
        QCOMPARE(textes(liste(7)), QStringList{"T1"});
        QVERIFY(textes(liste(8)).isEmpty());
    }

    void question_non_puis_annuler_garde_la_marque()
    {
        poser_TP(suivi_import, 4, 1, QStringLiteral("Moteur"), 41);
        const QString chemin = fichiers();
        suivi_modifie = true;
        RepondeurScripte r;
        // No to the save question, OK to the warning, then the other file's path. After "Annuler",
        // the modified mark must still be set.
        r.non().ok().chemin(chemin);
        principale->commandes().importer_TP->trigger();
        QCOMPARE(r.textes(), (QStringList{QUESTION_ENREGISTRER, AVERTISSEMENT_TP}));
        QVERIFY(page->isVisible());
        QCOMPARE(textes(liste(4)), QStringList{"Moteur"});
        QTest::mouseClick(bouton(7), Qt::LeftButton);
        QVERIFY(suivi_modifie);
        QVERIFY(principale->isVisible());
    }

    void commande_arretee_sans_page()
    {
        // No file open, and the warning refused: the page is not shown.
        RepondeurScripte r;
        // With no file open, the command shows only its message and stops.
        r.ok();
        principale->commandes().importer_TP->trigger();
        QCOMPARE(r.textes(),
                 QStringList{QStringLiteral("Pour importer un fichier, vous devez avoir ouvert un fichier de suivi")});
        fichiers();
        // Now with a file open, the warning is cancelled and the page stays hidden.
        r.annuler();
        principale->commandes().importer_TP->trigger();
        QCOMPARE(r.dernier_texte(), AVERTISSEMENT_TP);
        QVERIFY(!page->isVisible());
    }

    void page_et_textes()
    {
        ouvrir_page();
        QCOMPARE(page->windowTitle(), QStringLiteral("Importation de TP(s)"));
        QCOMPARE(page->size(), QSize(1011, 651));
        // The page fits within 1024 by 728 pixels.
        QVERIFY(page->width() <= 1024 && page->height() <= 768 - 40);
        QCOMPARE(page->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral(" TP(s) à importer "));
        QCOMPARE(page->findChild<QGroupBox*>("GroupBox2")->title(), QStringLiteral(" TP(s) du fichier ouvert "));

        const QStringList bannieres{
            "<-------------------------------- Classe de seconde ---------------------------------->",
            "<-------------------------------- Classe de première ---------------------------------->",
            "<-------------------------------- Classe de terminale ---------------------------------->"};
        QStringList vus;
        int semestres_1 = 0;
        int semestres_2 = 0;
        // Banners start with '<'. Each must fit its label's width and appear once per group.
        for (const QLabel* l : page->findChildren<QLabel*>()) {
            if (l->text().startsWith(u'<')) {
                vus << l->text();
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
            }
            semestres_1 += l->text() == QStringLiteral("Semestre 1");
            semestres_2 += l->text() == QStringLiteral("Semestre 2");
        }
        QCOMPARE(vus, bannieres + bannieres);
        QCOMPARE(semestres_1, 6);
        QCOMPARE(semestres_2, 6);
        for (int n = 1; n <= 12; ++n) {
            QListWidget* l = liste(n);
            QVERIFY(l);
            // Each list's bottom-right corner lies inside the page.
            QVERIFY(page->rect().contains(l->mapTo(page.get(), l->rect().bottomRight())));
        }
        for (int t = 1; t <= NB_SEMESTRES; ++t) {
            QCOMPARE(bouton(t)->text(), QStringLiteral("Supprimer"));
            // Each Supprimer sits below its open-file list.
            QVERIFY(bouton(t)->geometry().top() > liste(NB_SEMESTRES + t)->geometry().bottom());
        }
        QCOMPARE(bouton(7)->text(), QStringLiteral("Annuler"));
        QCOMPARE(bouton(8)->text(), QStringLiteral("Valider"));
        QVERIFY(page->rect().contains(bouton(8)->geometry()));
        const QImage image = page->grab().toImage();
        // The bottom-left corner pixel shows the page background color, converted by couleur_bgr.
        QCOMPARE(image.pixelColor(2, image.height() - 2), couleur_bgr(COULEUR_FOND_PAGE));
    }
};

QTEST_MAIN(TestImporterTP)
#include "tst_importer_TP.moc"
