// A middle-click pastes the X selection. It meets every rule a Ctrl+V meets:
// in a grid cell, the one-line rule, the code page, the column's limit and the
// page's filters; in every guarded field of the program, the code page and the
// field's limits. Runs on X11 (under Xvfb): the offscreen platform has no
// selection.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "core/cp1252.h"
#include "core/notation/regles_notation.h"
#include "notation/pilote_notation.h"
#include "principal/Ecran_principal.h"
#include "principal/parametres_page.h"
#include "referentiel/pilote_editeur_liste.h"
#include "referentiel/saisie_activites.h"
#include "referentiel/saisie_competences.h"
#include "referentiel/saisie_competences_simple.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "support/pilote_ajouter_TP.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"
#include "ui/grille_texte.h"

// The two ways a text is pasted into a cell being edited.
enum class Route { ctrl_v, clic_milieu };
Q_DECLARE_METATYPE(Route)

namespace {

// Pastes into the grid's edited cell, at the end of its text or at its start:
// Ctrl+V of the clipboard, or a middle-click of the X selection where the
// click puts the cursor.
void coller_par(GrilleTexte* g, Route route, const QString& texte, bool au_debut = false)
{
    QLineEdit* e = g->editeur();
    QVERIFY(g->edition_en_cours() && e->isVisible());
    if (au_debut)
        e->home(false);
    else
        e->end(false);
    if (route == Route::clic_milieu) {
        QGuiApplication::clipboard()->setText(texte, QClipboard::Selection);
        QTest::mouseClick(e, Qt::MiddleButton, {}, QPoint(au_debut ? 1 : e->width() - 2, e->height() / 2));
    } else {
        QGuiApplication::clipboard()->setText(texte);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }
}

// Adds the two routes' rows of one case.
template <typename... Valeurs>
void deux_routes(const char* cas, Valeurs... valeurs)
{
    ((QTest::addRow("%s, Ctrl+V", cas) << Route::ctrl_v) << ... << valeurs);
    ((QTest::addRow("%s, clic du milieu", cas) << Route::clic_milieu) << ... << valeurs);
}

QStringList messages(const QString& message)
{
    return message.isEmpty() ? QStringList() : QStringList{message};
}

}  // namespace

// The grid pages: the TP editor, the grading page, the list editors and the
// thresholds page.
class TestCollageGrilles : public QObject, public PiloteNotation, public PiloteEditeurListe {
    Q_OBJECT

    // The grading page on DUPONT's first TP: its grid.
    GrilleTexte* noter_DUPONT()
    {
        fixture_notation::preparer();
        montrer_notation();
        choisir(fixture_notation::DUPONT, fixture_notation::TP1);
        auto* g = composant_notation<GrilleTexte>("grille");
        g->fermer_editeur();  // the edit a test before left open
        return g;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::clipboard()->supportsSelection(),
                 "no X selection: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        creer_notation();
    }
    void cleanupTestCase() { detruire_notation(); }
    void init() { reinitialiser_globales(); }

    // The TP editor: "Barème" takes digits and one ".", "Remarques" trims a
    // paste; both keep to their stored length.
    void editeur_de_TP_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<bool>("au_debut");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("message");
        deux_routes("lettres dans les points", 2, QStringLiteral("2"), QStringLiteral("abc"), false,
                    QStringLiteral("2"), message_collage_refuse());
        deux_routes("points au curseur", 2, QStringLiteral("2"), QStringLiteral("1"), true, QStringLiteral("12"),
                    QString());
        deux_routes("points sur une ligne", 2, QString(), QStringLiteral("1.5\r\n"), false, QStringLiteral("1.5"),
                    QString());
        deux_routes("points coupés", 2, QString(), QStringLiteral("12345"), false, QStringLiteral("1234"),
                    QString());
        deux_routes("remarque hors Windows-1252", 3, QStringLiteral("r"), QStringLiteral("Ω😀"), false,
                    QStringLiteral("r"), message_caractere_refuse(QStringLiteral("Ω")));
        deux_routes("remarque de deux lignes", 3, QString(), QStringLiteral("Ligne un\r\nLigne deux"), false,
                    QStringLiteral("Ligne un Ligne deux"), QString());
        deux_routes("remarque coupée", 3, QString(45, u'r'), QString(10, u'y'), false,
                    QString(45, u'r') + QString(5, u'y'), QString());
    }
    void editeur_de_TP()
    {
        QFETCH(Route, route);
        QFETCH(int, colonne);
        QFETCH(QString, avant);
        QFETCH(QString, colle);
        QFETCH(bool, au_debut);
        QFETCH(QString, attendu);
        QFETCH(QString, message);
        pilote_TP::Editeur e;
        e.nouveau_avec_une_tache();
        QVERIFY(QTest::qWaitForWindowExposed(e.page.get()));
        if (!avant.isEmpty())
            e.saisir(colonne, 2, avant);
        GrilleTexte* g = e.grille();
        QVERIFY(g->definir_cellule_courante(colonne, 2));
        QVERIFY(g->ouvrir_editeur());
        RepondeurScripte r;
        if (!message.isEmpty())
            r.ok();
        coller_par(g, route, colle, au_debut);
        QCOMPARE(g->cellule(colonne, 2), attendu);
        QCOMPARE(r.textes(), messages(message));
        // Stored at once, before any other key.
        const tache_TP& t = e.slot().taches[2];
        QCOMPARE(colonne == 2 ? t.bareme.texte() : t.remarques.texte(), attendu);
    }

    // The grading page: the Note is checked against the row's "Barème" (4 in
    // row 1, 2 in row 2), a mark above it refused with the page's message.
    void notation_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("message");
        const QString superieure = message_note_superieure();
        deux_routes("au-dessus du barème", 2, QStringLiteral("2"), QStringLiteral("5"), QString(), superieure);
        deux_routes("note sur une ligne", 1, QString(), QStringLiteral("1.5\r\n"), QStringLiteral("1.5"), QString());
        deux_routes("note coupée", 1, QString(), QStringLiteral("1.255"), QStringLiteral("1.25"), QString());
        deux_routes("lettre", 1, QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1"),
                    message_collage_refuse());
    }
    void notation()
    {
        QFETCH(Route, route);
        QFETCH(int, ligne);
        QFETCH(QString, avant);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QFETCH(QString, message);
        GrilleTexte* g = noter_DUPONT();
        QVERIFY(g->definir_cellule_courante(3, ligne));
        QVERIFY(g->ouvrir_editeur());
        QTest::keyClicks(g->editeur(), avant);
        RepondeurScripte r;
        if (!message.isEmpty())
            r.ok();
        coller_par(g, route, colle);
        QCOMPARE(g->cellule(3, ligne), attendu);
        QCOMPARE(r.textes(), message.isEmpty() ? QStringList() : QStringList{message});
        const resultat_TP& resultat =
            suivi.eleves[fixture_notation::CLASSE][1].resultats[fixture_notation::SEMESTRE][1];
        QCOMPARE(resultat.lignes[ligne].note.texte(), attendu);
    }

    // A middle-click on a cell that is not being edited pastes nothing: a
    // read-only one (the remarks of the grading page) or an editable one.
    void rien_hors_de_l_edition()
    {
        GrilleTexte* g = noter_DUPONT();
        QGuiApplication::clipboard()->setText(QStringLiteral("3"), QClipboard::Selection);
        for (const QPoint cellule : {QPoint(9, 1), QPoint(3, 2)}) {
            QTest::mouseClick(g->viewport(), Qt::MiddleButton, {},
                              g->rectangle_cellule(cellule.x(), cellule.y()).center());
            QVERIFY(!g->edition_en_cours());
        }
        QCOMPARE(g->cellule(9, 1), QStringLiteral("Schéma"));
        QCOMPARE(g->cellule(3, 2), QString());
    }

    // One editable column of each other grid page: a list editor's definition
    // (a paste of two lines is one line), a threshold (digits only: a paste of
    // digits comes in, one of letters is refused with a message).
    void autres_grilles_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("page");
        for (const char* page : {"TForm56", "TForm57", "TForm70", "TForm21"})
            deux_routes(page, QString::fromLatin1(page));
    }
    void autres_grilles()
    {
        QFETCH(Route, route);
        QFETCH(QString, page);
        DossierTest dossier;
        const QString deux_lignes = QStringLiteral("Ligne un\r\nLigne deux");
        if (page == QStringLiteral("TForm21")) {
            dossier.ecrire("Template/liste_competences.txt", lignes_template({"C1-1 Analyser", "C1-2 Identifier"}));
            dossier.ecrire("Template/liste_epreuves_paramatres.txt", lignes_template({"EP1", "EP2"}));
            TForm1 principale;
            TForm21 parametres;
            initialiser_suivi();
            afficher_seul(&parametres);
            QVERIFY(QTest::qWaitForWindowExposed(&parametres));
            GrilleTexte* g = parametres.liste;
            QVERIFY(g->definir_cellule_courante(2, 1));
            QVERIFY(g->ouvrir_editeur());
            g->editeur()->clear();
            coller_par(g, route, QStringLiteral("7\r\n"));
            RepondeurScripte r;
            r.ok();
            coller_par(g, route, QStringLiteral("x"));
            QCOMPARE(r.textes(), QStringList{message_collage_refuse()});
            QTest::keyClick(g->editeur(), Qt::Key_Return);
            QCOMPARE(g->cellule(2, 1), QStringLiteral("7"));
            return;
        }
        std::unique_ptr<EditeurListe> fenetre;
        if (page == QStringLiteral("TForm56"))
            fenetre = std::make_unique<TForm56>();
        else if (page == QStringLiteral("TForm57"))
            fenetre = std::make_unique<TForm57>();
        else
            fenetre = std::make_unique<TForm70>();
        editeur = fenetre.get();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        cliquer("Button1");
        GrilleTexte* g = grille();
        const int definition = g->nombre_colonnes() - 1;
        QVERIFY(g->definir_cellule_courante(definition, 1));
        QVERIFY(g->ouvrir_editeur());
        coller_par(g, route, deux_lignes);
        QTest::keyClick(g->editeur(), Qt::Key_Return);
        QCOMPARE(g->cellule(definition, 1), QStringLiteral("Ligne un Ligne deux"));
        QCOMPARE(fenetre->liste().cellule(definition, 1), QStringLiteral("Ligne un Ligne deux"));
    }
};

// Every guarded field of the program, one line or several.
class TestCollageChamps : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;

private slots:
    void initTestCase() { dossier = demarrer_programme(); }
    void cleanupTestCase()
    {
        detruire_fenetres();
        dossier.reset();
    }

    // A text pasted at the end of "AB" comes in; a character Windows-1252
    // lacks is refused with the program's message; a text past the field's limits is cut to them (or refused whole where
    // the field refuses whole). The middle-click leaves what a Ctrl+V leaves,
    // and shows the same messages (a page may add its own: a sheet's block
    // says when its lines no longer fit).
    void champs_gardes_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("message");
        const QMap<QString, GardeSaisie*> champs = ::champs_gardes();
        for (auto it = champs.cbegin(); it != champs.cend(); ++it) {
            if (it.value()->limites().chiffres) {
                QTest::addRow("%s, pris", qPrintable(it.key())) << it.key() << "12\r\n" << "";
                QTest::addRow("%s, hors chiffres", qPrintable(it.key())) << it.key() << "CD" << message_chiffres_seuls();
                continue;
            }
            QTest::addRow("%s, pris", qPrintable(it.key())) << it.key() << "CD" << "";
            QTest::addRow("%s, hors Windows-1252", qPrintable(it.key()))
                << it.key() << "Ω😀" << message_caractere_refuse(QStringLiteral("Ω"));
            const limites_saisie l = it.value()->limites();
            const int limite = qMax(l.texte, l.ligne);
            if (limite > 0)
                QTest::addRow("%s, au-delà de la longueur", qPrintable(it.key()))
                    << it.key() << QString(limite + 5, u'X') << "";
        }
    }
    void champs_gardes()
    {
        QFETCH(QString, champ);
        QFETCH(QString, colle);
        QFETCH(QString, message);
        GardeSaisie* garde = ::champs_gardes().value(champ);
        QVERIFY(garde);
        auto* w = qobject_cast<QWidget*>(garde->parent());
        auto* ligne = qobject_cast<QLineEdit*>(w);
        auto* memo = qobject_cast<MemoTexte*>(w);
        QVERIFY(ligne || memo);
        const QString avant = garde->limites().chiffres ? QStringLiteral("34") : QStringLiteral("AB");
        // Pastes at the end of "AB"; what the field holds then, and the messages shown.
        const auto coller_une_fois = [&](Route route) {
            QPoint fin;
            if (ligne) {
                ligne->setText(avant);
                fin = QPoint(ligne->width() - 2, ligne->height() / 2);
            } else {
                memo->charger(avant);
                memo->moveCursor(QTextCursor::End);
                fin = memo->cursorRect().center() + QPoint(20, 0);
            }
            RepondeurScripte r;
            r.ok().ok().ok();
            if (route == Route::clic_milieu) {
                QGuiApplication::clipboard()->setText(colle, QClipboard::Selection);
                QTest::mouseClick(ligne ? w : memo->viewport(), Qt::MiddleButton, {}, fin);
            } else {
                coller(w, colle);
            }
            r.vider();
            return std::make_pair(garde->texte(), r.textes());
        };
        const auto [texte, textes] = coller_une_fois(Route::clic_milieu);
        QCOMPARE(texte, texte_retenu(avant, avant + colle, garde->limites()));
        if (!message.isEmpty())
            QCOMPARE(textes, messages(message));
        const auto [texte_ctrl_v, textes_ctrl_v] = coller_une_fois(Route::ctrl_v);
        QCOMPARE(texte_ctrl_v, texte);
        QCOMPARE(textes_ctrl_v, textes);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestCollageGrilles grilles;
    TestCollageChamps champs;
    const int echecs = QTest::qExec(&grilles, argc, argv);
    return echecs + QTest::qExec(&champs, argc, argv);
}

#include "tst_collage_selection.moc"
