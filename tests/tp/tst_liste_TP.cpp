// The TP list page: the list, the semester choice, "+", "-", "Voir, modifier",
// the TP file export and import, the hover pane and the close.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "core/codes_competences.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "tp/liste_TP.h"
#include "core/tp/affichage_liste_TP.h"
#include "core/tp/operations_TP.h"
#include "support/pages_test.h"

namespace {

// Screen widths handed to definir_largeur_ecran: the wide one is used by default, the narrow one
// makes the list warn at construction in largeur_et_ecran.
int ecran_large() { return 4000; }
int ecran_etroit() { return 800; }

// Competences C1-1 .. C1-6 and C2-1 .. C2-6: two groups.
void poser_competences(int n = 12)
{
    // Competence i gets group (i-1)/6+1 and rank (i-1)%6+1, so i = 8 reads "C2-2 Compétence 8";
    // with n = 35 there are six groups, the last with five competences.
    memo_competences.clear();
    for (int i = 1; i <= n; ++i)
        memo_competences << QStringLiteral("C%1-%2 Compétence %3").arg((i - 1) / 6 + 1).arg((i - 1) % 6 + 1).arg(i);
    nombre_competences = n;
    prefixe_competence = QStringLiteral("C");
    // Long codes by default; liste_affichee switches to short codes afterwards to check the
    // heading.
    affichage_code_court = false;
}

// Each slot is cleared first, then competence 1 weighs 5 and competence 2 weighs 12, after which
// competence (i % 12) + 1 gets i % 20: for i = 4 competence 5 gets 4, for i = 1 competence 2
// becomes 1, for i = 12 competence 1 becomes 12.
void remplir(int s, int n)
{
    for (int i = 1; i <= n; ++i) {
        enregistrement_TP& tp = suivi.TP_semestre[s][i];
        effacer_TP(tp);
        tp.titre = QStringLiteral("TP %1").arg(i);
        tp.taches[1].competence = 11;
        tp.taches[1].repere = QStringLiteral("A");
        tp.poids_competences[1] = 5.0;
        tp.poids_competences[2] = 12.0;
        tp.poids_competences[(i % 12) + 1] = double(i % 20);
    }
}

// Titles of slots 1 to nombre_TP(s), so the list reflects the count the program itself computes
// after an insert or delete.
QStringList titres(int s)
{
    QStringList l;
    for (int i = 1; i <= nombre_TP(s); ++i)
        l << suivi.TP_semestre[s][i].titre.texte();
    return l;
}

// Object-name lookups; they return null when the page has no such child.
GrilleTexte* grille(QWidget& f) { return f.findChild<GrilleTexte*>(QStringLiteral("StringGrid1")); }
QPushButton* bouton(QWidget& f, const char* nom) { return f.findChild<QPushButton*>(QString::fromLatin1(nom)); }

// Clicks the title column of row r; a row scrolled out of view has an empty rectangle, so the grid
// is first scrolled to put it at the top before the click, then the row must be current.
void cliquer_ligne(QWidget& f, int r)
{
    GrilleTexte* g = grille(f);
    if (g->rectangle_cellule(1, r).isEmpty())
        g->definir_ligne_haut(r);  // scrolled out of view
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(1, r).center());
    QCOMPARE(g->ligne_courante(), r);
}

// A stand-in for the TP editor page: the list opens it by its name.
std::unique_ptr<QWidget> editeur_factice()
{
    // A plain widget named "TForm18" registered as a page, so the list's open commands have a
    // target whose visibility can be checked; the unique_ptr destroys it at the end of the test.
    auto e = std::make_unique<QWidget>();
    e->setObjectName(QStringLiteral("TForm18"));
    enregistrer_page(e.get());
    return e;
}

}  // namespace

class TestListeTP : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with the wide screen; largeur_et_ecran switches to the narrow one only for
    // construction.
    void initTestCase() { definir_largeur_ecran(&ecran_large); }

    // Semester 3 is shown in the combos as "Première", "1er semestre".
    void init()
    {
        reinitialiser_globales();
        poser_competences();
        semestre_courant = 3;
    }

    void liste_affichee()
    {
        remplir(3, 12);
        suivi.TP_semestre[3][4].poids_competences[12] = 7.0;
        // The suffix is appended to "Liste des TP" in the window title.
        nom_fichier_affiche = QStringLiteral(" - Classe.EVA");
        TForm17 f;
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Liste des TP - Classe.EVA"));
        QCOMPARE(f.findChild<QComboBox*>("niveau")->currentText(), QStringLiteral("Première"));
        QCOMPARE(f.findChild<QComboBox*>("semest")->currentText(), QStringLiteral("1er semestre"));

        GrilleTexte* g = grille(f);
        // 14 columns are the number, the title and the 12 competences; 13 rows are the heading and
        // 12 TPs, and the last TP starts selected.
        QCOMPARE(g->nombre_colonnes(), 14);
        QCOMPARE(g->nombre_lignes(), 13);
        QCOMPARE(nombre_TP_liste, 12);
        QCOMPARE(g->ligne_courante(), 12);
        // Column c + 1 shows competence c of the row's TP: for TP 4, remplir leaves 5 on
        // competence 1, 12 on competence 2, none on competence 3 and 4 on competence 5.
        QCOMPARE(g->cellule(0, 4), QStringLiteral("4"));
        QCOMPARE(g->cellule(1, 4), QStringLiteral("TP 4"));
        QCOMPARE(g->cellule(2, 4), QStringLiteral(" 5"));
        QCOMPARE(g->cellule(3, 4), QStringLiteral("12"));
        QCOMPARE(g->cellule(4, 4), QString());             // -1.0: not evaluated
        QCOMPARE(g->cellule(6, 4), QStringLiteral(" 4"));
        QCOMPARE(g->cellule(13, 4), QStringLiteral(" 7"));  // competence 12 in the last column

        // Column widths: 30 for the number, 150 for the title, 22 for each competence with 12 of
        // them.
        QCOMPARE(g->largeur_colonne(0), 30);
        QCOMPARE(g->largeur_colonne(1), 150);
        QCOMPARE(g->largeur_colonne(2), 22);
        QCOMPARE(g->hauteur_ligne(0), 50);
        QCOMPARE(f.largeur_fenetre_TP(), 900);

        // Rotated codes over group colours; the title column stays white.
        const StyleCellule entete = g->style_cellule(8, 0);
        QCOMPARE(entete.texte, QStringLiteral("C2-1 "));
        QVERIFY(entete.texte_tourne);
        QCOMPARE(entete.fond, couleur_bgr(couleur_groupe(8, 1)));
        QVERIFY(couleur_groupe(8, 1) != couleur_groupe(2, 1));
        QCOMPARE(g->style_cellule(1, 0).texte, QStringLiteral("Intitulé"));
        QVERIFY(!g->style_cellule(1, 0).texte_tourne);
        QCOMPARE(g->style_cellule(1, 3).fond, QColor(Qt::white));
        QCOMPARE(g->style_cellule(1, 3).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g->style_cellule(3, 3).fond, couleur_bgr(couleur_groupe(3, 1)));
        // The selected row, 12, uses the highlight colour in place of the group colour.
        QCOMPARE(g->style_cellule(3, 12).fond, couleur_bgr(0xDEDEBC));  // the selected row

        // Styles are computed on request, so the flag takes effect without redrawing the list.
        affichage_code_court = true;
        QCOMPARE(g->style_cellule(8, 0).texte, QStringLiteral("C1 "));
    }

    // An empty semester still shows the heading and one blank row; delete, view and export do
    // nothing and ask nothing.
    void semestre_vide()
    {
        auto editeur = editeur_factice();
        TForm17 f;
        f.show();
        GrilleTexte* g = grille(f);
        QCOMPARE(g->nombre_lignes(), 2);
        QCOMPARE(g->cellule(0, 1), QString());
        RepondeurScripte r;  // nothing asked
        bouton(f, "Button3")->click();
        bouton(f, "Button1")->click();
        bouton(f, "Button5")->click();
        QVERIFY(f.isVisible());
        QVERIFY(!suivi_modifie);

        // "+" on an empty semester opens the editor on slot 1 and hides the list.
        bouton(f, "Button2")->click();  // "+" on an empty semester: slot 1
        QCOMPARE(TP_edite, 1);
        QVERIFY(nouveau_TP);
        QVERIFY(editeur->isVisible());
        QVERIFY(!f.isVisible());
    }

    // The semester is computed from the two combos: level index 1 with half 0 gives semester 3,
    // level 2 with half 0 gives 5, and half 1 adds one, giving 6.
    void choix_du_semestre()
    {
        remplir(6, 2);
        remplir(3, 5);
        TForm17 f;
        f.show();
        // Five TPs in semester 3 make six rows; empty semester 5 shows two, semester 6 with two
        // TPs shows three.
        QCOMPARE(grille(f)->nombre_lignes(), 6);
        f.findChild<QComboBox*>("niveau")->setCurrentIndex(2);
        QCOMPARE(semestre_courant, 5);
        QCOMPARE(grille(f)->nombre_lignes(), 2);
        f.findChild<QComboBox*>("semest")->setCurrentIndex(1);
        QCOMPARE(semestre_courant, 6);
        QCOMPARE(grille(f)->nombre_lignes(), 3);
        QCOMPARE(grille(f)->cellule(1, 2), QStringLiteral("TP 2"));

        semestre_courant = 2;  // each show takes the program-wide semester
        f.hide();
        f.show();
        QCOMPARE(f.findChild<QComboBox*>("niveau")->currentIndex(), 0);
        QCOMPARE(f.findChild<QComboBox*>("semest")->currentIndex(), 1);
        QCOMPARE(semestre_courant, 2);
    }

    // "+" appends when the last row is selected and asks to insert otherwise.
    void ajouter_et_inserer()
    {
        remplir(3, 4);
        suivi.TP_semestre[3][5].pour_epreuve = 1;  // left by an old delete
        auto editeur = editeur_factice();
        TForm17 f;
        f.show();

        {  // last row selected: appended, nothing asked
            RepondeurScripte r;
            bouton(f, "Button2")->click();
            QCOMPARE(TP_edite, 5);
            // Appending clears the stale flag left in the slot beyond the last TP.
            QCOMPARE(int(suivi.TP_semestre[3][5].pour_epreuve), 0);
            QVERIFY(nouveau_TP && !modification_TP && !TP_copie);
            QVERIFY(suivi_modifie);
            QVERIFY(editeur->isVisible());
        }

        // Puts the list back on screen alone before the next click.
        afficher_seul(&f);
        suivi_modifie = false;
        cliquer_ligne(f, 2);
        {  // No cancels the command
            RepondeurScripte r;
            r.non();
            bouton(f, "Button2")->click();
            QCOMPARE(r.textes(), QStringList{"Voulez insérer un TP ?"});
            QCOMPARE(titres(3), (QStringList{"TP 1", "TP 2", "TP 3", "TP 4"}));
            QVERIFY(f.isVisible());
            QVERIFY(!suivi_modifie);
        }
        {
            RepondeurScripte r;
            r.oui();
            // Yes moves slots 2 to 4 down to 3 to 5 and opens the editor on the emptied slot 2.
            bouton(f, "Button2")->click();
            QCOMPARE(TP_edite, 2);
            QVERIFY(suivi.TP_semestre[3][2].titre.vide());
            QCOMPARE(suivi.TP_semestre[3][3].titre.texte(), QStringLiteral("TP 2"));
            QCOMPARE(suivi.TP_semestre[3][5].titre.texte(), QStringLiteral("TP 4"));
            QVERIFY(editeur->isVisible());
        }
    }

    // With 28 TPs, append, insert at row 3 and import are each refused with the same message,
    // answered by one OK each; the semester's bytes stay unchanged and the editor is never shown.
    void plein_a_28()
    {
        remplir(3, 28);
        auto editeur = editeur_factice();
        TForm17 f;
        f.show();
        const QByteArray avant(reinterpret_cast<const char*>(&suivi.TP_semestre[3]), sizeof suivi.TP_semestre[3]);
        RepondeurScripte r;
        r.ok().ok().ok();
        bouton(f, "Button2")->click();
        cliquer_ligne(f, 3);
        bouton(f, "Button2")->click();
        bouton(f, "Button7")->click();
        QCOMPARE(r.textes(), QStringList(3, QStringLiteral("Nombre maximal de TP(s) atteint !!...")));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&suivi.TP_semestre[3]), sizeof suivi.TP_semestre[3]), avant);
        QVERIFY(!editeur->isVisible());
    }

    // TP_echange is zeroed first so the byte comparison proves "Voir, modifier" copied slot 2 into
    // it.
    void voir_modifier()
    {
        remplir(3, 3);
        auto editeur = editeur_factice();
        TForm17 f;
        f.show();
        cliquer_ligne(f, 2);
        std::memset(&TP_echange, 0, sizeof TP_echange);
        bouton(f, "Button1")->click();
        QCOMPARE(TP_edite, 2);
        QVERIFY(modification_TP && !nouveau_TP);
        QVERIFY(suivi_modifie);
        QCOMPARE(std::memcmp(&TP_echange, &suivi.TP_semestre[3][2], sizeof TP_echange), 0);
        QVERIFY(editeur->isVisible());
    }

    // Session 8 of group 2, rotation 4 of semester 3 refers to TP 3; deleting it clears that title
    // but keeps the date.
    void supprimer()
    {
        remplir(3, 5);
        suivi.rotations[3][2][4].seances[8].titre_TP = QStringLiteral("TP 3");
        suivi.rotations[3][2][4].seances[8].date = QStringLiteral("05/01/2027");
        TForm17 f;
        f.show();
        cliquer_ligne(f, 3);
        {
            RepondeurScripte r;
            // Yes to the first question and No to the warning cancels the delete.
            r.oui().non();
            bouton(f, "Button3")->click();
            QCOMPARE(titres(3).size(), 5);
            QVERIFY(!suivi_modifie);
        }
        {
            RepondeurScripte r;
            r.oui().oui();
            bouton(f, "Button3")->click();
            QCOMPARE(r.textes(),
                     (QStringList{"Voulez vraiment supprimer ce TP ?",
                                  "Attention, si ce TP a déjà été évalué, sa suppression entrainera des modifications "
                                  "dans le suivi des compétences et dans la moyenne des élèves"}));
            // The second question is shown as a warning question.
            QCOMPARE(r.genres(), (QList<dialogues::Genre>{dialogues::Genre::Question,
                                                          dialogues::Genre::AvertissementQuestion}));
        }
        QCOMPARE(titres(3), (QStringList{"TP 1", "TP 2", "TP 4", "TP 5"}));
        QCOMPARE(grille(f)->nombre_lignes(), 5);
        // Rows shift up after the delete: four TPs in five rows and TP 4 now on row 3.
        QCOMPARE(grille(f)->cellule(1, 3), QStringLiteral("TP 4"));
        QVERIFY(suivi.rotations[3][2][4].seances[8].titre_TP.vide());
        QCOMPARE(suivi.rotations[3][2][4].seances[8].date.texte(), QStringLiteral("05/01/2027"));
        QVERIFY(suivi_modifie);
    }

    // Export writes the selected TP; import of that file is refused into the same semester and
    // accepted into semester 4.
    void exporter_importer()
    {
        DossierTest d;
        remplir(3, 3);
        // An eight-character code; after the round trip only its first six characters come back,
        // as checked at the end.
        suivi.TP_semestre[3][2].pour_epreuve = 1;
        suivi.TP_semestre[3][2].epreuve = QStringLiteral("EP22ABCD");
        TForm17 f;
        f.show();
        cliquer_ligne(f, 2);
        const QString chemin = d.chemin(QStringLiteral("tp2.TPC"));
        {
            RepondeurScripte r;
            r.chemin(chemin);
            bouton(f, "Button5")->click();
            QVERIFY(r.textes().isEmpty());  // no message after a successful export
        }
        // An exported TP file is 14376 bytes; the one-byte-shorter copy below is refused.
        QCOMPARE(QFileInfo(chemin).size(), qint64(14376));
        {  // No to the overwrite question writes nothing
            d.ecrire(QStringLiteral("tp2.TPC"), "ancien");
            RepondeurScripte r;
            r.chemin(chemin).non();
            bouton(f, "Button5")->click();
            QCOMPARE(r.textes(), QStringList{"Ecraser tp2.TPC ?"});
            QCOMPARE(d.lire(QStringLiteral("tp2.TPC")), QByteArray("ancien"));
            r.chemin(chemin).oui();
            bouton(f, "Button5")->click();
            QCOMPARE(QFileInfo(chemin).size(), qint64(14376));
        }
        {  // a write that fails is reported
            RepondeurScripte r;
            // A path inside a folder that does not exist makes the write fail; the one message
            // names the file.
            r.chemin(d.chemin(QStringLiteral("absent/tp.TPC"))).ok();
            bouton(f, "Button5")->click();
            QCOMPARE(r.textes().size(), 1);
            QVERIFY(r.textes().at(0).contains(QStringLiteral("tp.TPC")));
        }
        {  // the same title in the same semester
            RepondeurScripte r;
            r.chemin(chemin).ok();
            // Importing back into semester 3, where "TP 2" already exists, is refused.
            bouton(f, "Button7")->click();
            QCOMPARE(r.textes(),
                     QStringList{"Importation impossible, un TP dans ce semestre porte déjà le même nom !"});
            QCOMPARE(titres(3).size(), 3);
            QVERIFY(!suivi_modifie);
        }
        {  // a short file
            d.ecrire(QStringLiteral("court.TPC"), d.lire(QStringLiteral("tp2.TPC")).left(14375));
            RepondeurScripte r;
            r.chemin(d.chemin(QStringLiteral("court.TPC"))).ok();
            bouton(f, "Button7")->click();
            QCOMPARE(r.textes().size(), 1);
            QVERIFY(r.textes().at(0).startsWith(QStringLiteral("Le fichier court.TPC n'a pas été importé.")));
            QCOMPARE(titres(3).size(), 3);
        }
        f.findChild<QComboBox*>("semest")->setCurrentIndex(1);  // semester 4
        {
            RepondeurScripte r;
            // No answer is scripted: the import into semester 4 shows no message, fills slot 1 and
            // also copies the TP into TP_echange.
            r.chemin(chemin);
            bouton(f, "Button7")->click();
        }
        QCOMPARE(titres(4), QStringList{"TP 2"});
        QCOMPARE(grille(f)->cellule(1, 1), QStringLiteral("TP 2"));
        QCOMPARE(suivi.TP_semestre[4][1].epreuve.texte(), QStringLiteral("EP22AB"));
        QCOMPARE(TP_echange.titre.texte(), QStringLiteral("TP 2"));
        QVERIFY(suivi_modifie);
    }

    // The first competence column begins at x = 183 and each one is 23 pixels further; 3 pixels in
    // lands inside the column.
    void volet_de_survol()
    {
        TForm17 f;
        f.show();
        GrilleTexte* g = grille(f);
        auto* volet = f.findChild<QTextEdit*>("RichEdit1");
        emit g->souris_deplacee(183 + 7 * 23 + 3, 20);  // competence 8
        QCOMPARE(volet->toPlainText(), QStringLiteral(" C2-2 Compétence 8"));
        // Twelve columns on is past the last competence, so the pane empties.
        emit g->souris_deplacee(183 + 12 * 23 + 3, 20);  // past the last one
        QCOMPARE(volet->toPlainText(), QString());
        emit g->souris_deplacee(190, 20);
        QCOMPARE(volet->toPlainText(), QStringLiteral(" C1-1 Compétence 1"));
        // Moving over the page outside the grid also empties the pane.
        QTest::mouseMove(f.centralWidget(), QPoint(5, 5));  // over the page, outside the grid
        QCOMPARE(volet->toPlainText(), QString());
    }

    // Both tout_fermer and opening a tracking file empty the pane.
    void volet_de_survol_vide_apres_fermeture_ou_ouverture()
    {
        TForm17 f;
        f.show();
        GrilleTexte* g = grille(f);
        auto* volet = f.findChild<QTextEdit*>("RichEdit1");
        emit g->souris_deplacee(190, 20);
        QVERIFY(!volet->toPlainText().isEmpty());
        tout_fermer();
        QCOMPARE(volet->toPlainText(), QString());

        emit g->souris_deplacee(190, 20);
        QVERIFY(!volet->toPlainText().isEmpty());
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("Classe.EVA"));
        // The current data are written to a temporary file so opening it through the scripted path
        // succeeds.
        QVERIFY(ecrire_fichier_suivi(chemin, suivi));
        {
            RepondeurScripte r;
            r.chemin(chemin);
            ouvrir_fichier_suivi();
        }
        QCOMPARE(volet->toPlainText(), QString());
    }

    // Closing asks to quit, and asks first to save when the data are modified; No, then Yes,
    // closes the list.
    void fermeture()
    {
        TForm17 f;
        f.show();
        {
            RepondeurScripte r;
            r.non();
            f.close();
            QCOMPARE(r.textes(), QStringList{"Fermer l'application ?"});
            QVERIFY(f.isVisible());
        }
        suivi_modifie = true;
        {
            RepondeurScripte r;
            r.non().non();
            f.close();
            QCOMPARE(r.textes(), (QStringList{"Voulez vous enregistrer les modifications apportées au fichier ?",
                                              "Fermer l'application ?"}));
            QVERIFY(f.isVisible());
        }
        {
            RepondeurScripte r;
            r.non().oui();
            f.close();
            QVERIFY(!f.isVisible());
        }
    }

    // Views first fail on the missing Template files, then, with those files present, report an
    // empty semester because no TP was filled.
    void boutons_des_vues()
    {
        DossierTest d;
        TForm17 f;
        f.show();
        RepondeurScripte r;
        r.ok().ok().ok().ok();
        bouton(f, "Button6")->click();
        bouton(f, "Button8")->click();
        d.ecrire(QStringLiteral("Template/liste_activites.txt"), "A1 Préparer\r\n");
        d.ecrire(QStringLiteral("Template/liste_complete_competences.txt"), "C1 Compétences\r\n");
        bouton(f, "Button6")->click();
        bouton(f, "Button8")->click();
        QCOMPARE(r.textes(), (QStringList{"Le fichier des activités est introuvable",
                                          "Le fichier des compétences est introuvable", "Aucun TP pour ce semestre",
                                          "Aucun TP pour ce semestre"}));
    }

    // The rows follow page = 255 + competences × (colonne + 1): 36 × 19 + 255 = 939, 35 × 23 + 255
    // = 1060.
    void largeur_et_ecran_data()
    {
        QTest::addColumn<int>("competences");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("page");  // the list's own width
        QTest::addColumn<bool>("entiere");  // as wide as its own width on a 1024-pixel screen
        QTest::newRow("35") << 35 << 22 << 1060 << false;
        QTest::newRow("36") << 36 << 18 << 939 << true;
        QTest::newRow("40") << 40 << 18 << 1015 << false;
        QTest::newRow("80") << 80 << 18 << 1775 << false;
    }
    // The list is built under the narrow screen to get the warning, then shown under the wide one.
    void largeur_et_ecran()
    {
        QFETCH(int, competences);
        QFETCH(int, colonne);
        QFETCH(int, page);
        QFETCH(bool, entiere);
        poser_competences(competences);
        definir_largeur_ecran(&ecran_etroit);
        std::unique_ptr<TForm17> f;
        {
            RepondeurScripte r;
            r.ok();
            f = std::make_unique<TForm17>();
            // The message compares the list's own width, not the one kept on the screen.
            QCOMPARE(r.textes(), QStringList{"La résolution du moniteur d'écran n'est pas suffisante pour afficher "
                                             "correctement certaines pages.\nIl est recommandé d'augmenter la largeur "
                                             "de l'écran en pixels."});
        }
        definir_largeur_ecran(&ecran_large);
        GrilleTexte* g = grille(*f);
        QCOMPARE(f->largeur_colonne_TP(), colonne);
        QCOMPARE(f->largeur_fenetre_TP(), page);
        QCOMPARE(g->largeur_colonne(competences + 1), colonne);
        f->show();
        QCoreApplication::processEvents();  // the scroll bars follow their ranges
        const QRect ecran = f->screen()->availableGeometry();
        QVERIFY(ecran.contains(f->frameGeometry()));
        // The grid keeps a 25-pixel margin on both sides of the page.
        QCOMPARE(g->x(), 25);
        QCOMPARE(g->x() + g->width() + 25, f->centralWidget()->width());
        // When it fits, the page is its own width and the grid needs no horizontal scroll bar.
        if (entiere) {
            QCOMPARE(f->centralWidget()->width(), page);
            QCOMPARE(g->width(), page - 50);
            QVERIFY(!g->horizontalScrollBar()->isVisible());
            return;
        }
        // Kept on the screen: the grid shows or scrolls to its last column, and
        // the hover pane names the competence under the pointer.
        QVERIFY(f->centralWidget()->width() < page);
        // Scrolled to its end, the last column lies in the viewport, and hovering its centre names
        // the last competence, so the hover takes the scroll offset into account.
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        const QRect derniere = g->rectangle_cellule(competences + 1, 0);
        QVERIFY(!derniere.isEmpty() && g->viewport()->rect().contains(derniere));
        auto* volet = f->findChild<QTextEdit*>("RichEdit1");
        emit g->souris_deplacee(derniere.center().x(), 20);
        QCOMPARE(volet->toPlainText(), texte_survol_competence(memo_competences.constLast()));
        // Shown again, it starts on its first column.
        f->hide();
        f->show();
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
    }

    // The menu action refuses when no competences are loaded; otherwise it shows the list page
    // already built, hides the main window and gives the list the main menu.
    void commande_du_menu()
    {
        DossierTest d;
        TForm1 principal;
        poser_competences();
        TForm17 f;
        QAction* a = principal.action(nom_element_menu(QStringLiteral("Ajouter, modifier des TP par semestre")));
        QVERIFY(a);
        nombre_competences = 0;
        {
            RepondeurScripte r;
            r.ok();
            a->trigger();
            QCOMPARE(r.textes(), QStringList{"Le fichier de compétences est introuvable"});
            QVERIFY(!f.isVisible());
        }
        nombre_competences = 12;
        a->trigger();
        QVERIFY(f.isVisible());
        QVERIFY(!principal.isVisible());
        QVERIFY(f.menuBar()->actions().size() > 0);  // the main window's menu
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestListeTP)
#include "tst_liste_TP.moc"
