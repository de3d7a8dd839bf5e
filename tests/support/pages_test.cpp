/*
 * Sets up, drives and checks the program's windows for the page tests. reinitialiser_globales adds
 * the interface globals to the data reset, and demarrer_programme chains a fresh test folder, that
 * reset and creer_fenetres; detruire_fenetres tears the windows down. The menu checks either click
 * each menu-bar title, or press Alt, the arrows and Escape through touche_fenetre and compare the
 * active title, the open popup and the focus after each key through ecarts_clavier_menus. Each
 * check returns a list of French messages, empty when everything matched.
 */
#include "support/pages_test.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "app/creation_fenetres.h"
#include "notation/notation_TP.h"
#include "notation/suivi_classe.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"
#include "ui/garde_saisie.h"
#include "ui/pages.h"
#include "ui/grille_texte.h"
#include "support/repondeur_scripte.h"

void reinitialiser_globales()
{
    // The data globals first, then the ones the interface adds.
    reinitialiser_globales_donnees();
    libelle_groupe_1 = QStringLiteral("1");
    libelle_groupe_2 = QStringLiteral("2");
    fiche_modifiee = false;
    edition_TP_ouverte = false;
    moyennes_par_semestre = true;
    couleurs_affichage = COULEURS_AFFICHAGE_DEPART;
    premier_passage = true;
    nombre_TP_liste = 0;
    epreuve_courante.clear();
    numero_epreuve = 0;
    eleve_selectionne.clear();
    epreuve_notation.clear();
    eleve_courant = -1;
    resultat_es = 0;
    noter_fichier_suivi_utilise(QString());
}

bool ecran_1024_sur_768(const QTemporaryDir& dossier)
{
    const QString config = dossier.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // One 1024 × 768 screen at 96 dpi with a device pixel ratio of 1.
    f.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    // The platform plugin reads QT_QPA_PLATFORM when QApplication starts, so this has to run
    // before it is built.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    return true;
}

void detruire_fenetres()
{
    // Windows only: a combo box's popup is a top-level widget its combo box owns.
    QList<QPointer<QWidget>> fenetres;
    // Collected first into guarded pointers: deleting one window also deletes the windows it owns,
    // and a deleted one then reads as null, which delete ignores.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenetres << w;
    for (const QPointer<QWidget>& w : fenetres)
        delete w.data();
}

QStringList menus_inaccessibles(QWidget* fenetre, const QList<QMenuBar*>& barres)
{
    QStringList fautes;
    // The extension button a menu bar shows when its titles do not all fit.
    for (QToolButton* b : fenetre->findChildren<QToolButton*>())
        if (b->objectName() == QStringLiteral("qt_menubar_ext_button") && b->isVisible())
            fautes << QStringLiteral("bouton de débordement visible");
    for (QMenuBar* barre : barres)
        for (QAction* a : barre->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect titre = barre->actionGeometry(a);
            const QPoint centre = barre->mapTo(fenetre, titre.center());
            // A title counts as reachable only when its bar is visible, the title lies wholly
            // inside the bar, its centre is inside the window and no other widget covers it there.
            if (!barre->isVisible() || !barre->rect().contains(titre) || !fenetre->rect().contains(centre)
                || fenetre->childAt(centre) != barre) {
                fautes << a->text() + QStringLiteral(" hors de vue");
                continue;
            }
            if (QMenu* m = a->menu()) {
                // A menu title must open its popup on a click; the popup is closed again so the
                // next title starts with none open.
                QTest::mouseClick(barre, Qt::LeftButton, {}, titre.center());
                if (!QTest::qWaitFor([m] { return m->isVisible(); }))
                    fautes << a->text() + QStringLiteral(" ne s'ouvre pas");
                m->close();
                if (!QTest::qWaitFor([m] { return !m->isVisible(); }))
                    fautes << a->text() + QStringLiteral(" ne se ferme pas");
            } else {
                QSignalSpy declenche(a, &QAction::triggered);
                QTest::mouseClick(barre, Qt::LeftButton, {}, titre.center());
                // A title without a menu must fire triggered exactly once per click.
                if (declenche.count() != 1)
                    fautes << a->text() + QStringLiteral(" ne répond pas");
            }
        }
    return fautes;
}

QStringList cellules_coupees(const GrilleTexte* grille)
{
    QStringList coupees;
    // Rows outer, columns inner; each message gives (column, row) and the cell's text.
    for (int r = 0; r < grille->nombre_lignes(); ++r)
        for (int c = 0; c < grille->nombre_colonnes(); ++c)
            if (!grille->texte_entier(c, r))
                coupees << QStringLiteral("(%1, %2) « %3 »").arg(c).arg(r).arg(grille->style_cellule(c, r).texte);
    return coupees;
}

void lignes_styles_competences(const QList<int>& nombres)
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("nb");
    // One data row per style and count: {3, 5} gives four rows, "fusion, 3 compétences" to
    // "windows, 5 compétences".
    for (const char* style : {"fusion", "windows"})
        for (int nb : nombres)
            QTest::addRow("%s, %d compétences", style, nb) << QString::fromLatin1(style) << nb;
}

void touche_fenetre(QWidget* fenetre, int touche, Qt::KeyboardModifiers modificateurs)
{
    // Sent to the window's QWindow rather than to a widget, so the key reaches whatever has focus;
    // processEvents lets the reactions it queues happen before the next check.
    QTest::keyClick(fenetre->window()->windowHandle(), Qt::Key(touche), modificateurs);
    QCoreApplication::processEvents();
}

QList<QAction*> titres_au_clavier(const QList<QMenuBar*>& barres)
{
    QList<QAction*> titres;
    for (QMenuBar* barre : barres) {
        // When the style lets disabled items be highlighted, disabled titles are keyboard stops as
        // well.
        const bool inactifs = barre->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, barre);
        for (QAction* a : barre->actions())
            if (!barre->actionGeometry(a).isNull() && (inactifs || a->isEnabled()))
                titres << a;
    }
    return titres;
}

namespace {

QString nom_titre(const QAction* a) { return a ? QStringLiteral("\"%1\"").arg(a->text()) : QStringLiteral("rien"); }

// The item a menu opened from the keyboard highlights: its first command
// (the program's menus and the tests' start with one that is enabled).
QAction* premier_element(QMenu* menu)
{
    const QList<QAction*> elements = menu->actions();
    // The first visible item that is not a separator, enabled or not.
    const auto premier = std::find_if(elements.begin(), elements.end(),
                                      [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
    return premier == elements.end() ? nullptr : *premier;
}

}  // namespace

QStringList ecarts_clavier_menus(const QList<QMenuBar*>& barres, QAction* attendu, bool ouvert)
{
    QStringList ecarts;
    QList<QMenuBar*> actives;
    for (QMenuBar* b : barres)
        if (b->activeAction())
            actives << b;
    // With attendu, exactly one bar may have an active title and it must be attendu; without it,
    // no bar may have one.
    if (actives.size() != (attendu ? 1 : 0) || (attendu && actives.first()->activeAction() != attendu)) {
        QStringList vus;
        for (QMenuBar* b : actives)
            vus << nom_titre(b->activeAction());
        ecarts << QStringLiteral("titre %1 attendu, vu %2")
                      .arg(nom_titre(attendu),
                           vus.isEmpty() ? QStringLiteral("aucun") : vus.join(QStringLiteral(", ")));
    }
    // Keyboard navigation must give focus to the bar holding the active title.
    if (attendu && !actives.isEmpty() && QApplication::focusWidget() != actives.first())
        ecarts << QStringLiteral("la barre de %1 n'a pas le focus").arg(nom_titre(attendu));
    // A popup is expected only when ouvert is set and attendu has a menu; otherwise none may be
    // open.
    QMenu* voulu = ouvert && attendu ? attendu->menu() : nullptr;
    auto* ouvert_vu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (ouvert_vu != voulu)
        ecarts << QStringLiteral("menu ouvert : %1 attendu, vu %2")
                      .arg(voulu ? nom_titre(voulu->menuAction()) : QStringLiteral("aucun"),
                           ouvert_vu ? nom_titre(ouvert_vu->menuAction()) : QStringLiteral("aucun"));
    else if (voulu && voulu->activeAction() != premier_element(voulu))
        ecarts << QStringLiteral("%1 ouvert sur %2").arg(nom_titre(attendu), nom_titre(voulu->activeAction()));
    return ecarts;
}

QStringList marche_clavier_menus(QWidget* fenetre, const QList<QMenuBar*>& barres, bool ouvert)
{
    QStringList fautes;
    // Remembered so the final Escape can be checked to give focus back to it.
    QWidget* avant = QApplication::focusWidget();
    const QList<QAction*> titres = titres_au_clavier(barres);
    const qsizetype n = titres.size();
    if (n == 0)
        return {QStringLiteral("aucun titre")};
    auto verifier = [&](const QString& touche, QAction* attendu, bool menu) {
        for (const QString& e : ecarts_clavier_menus(barres, attendu, menu))
            fautes << touche + QStringLiteral(" : ") + e;
    };
    // Alt alone must activate the first title without opening anything.
    touche_fenetre(fenetre, Qt::Key_Alt);
    verifier(QStringLiteral("Alt"), titres.first(), false);
    qsizetype depart = 0;
    if (ouvert) {
        // Right moves to the first title with a menu, then Down opens it; depart keeps that
        // title's index.
        while (depart < n && !titres[depart]->menu()) {
            touche_fenetre(fenetre, Qt::Key_Right);
            ++depart;
        }
        if (depart == n)
            return fautes << QStringLiteral("aucun menu");
        touche_fenetre(fenetre, Qt::Key_Down);
        verifier(QStringLiteral("Bas"), titres[depart], true);
    }
    // n presses of Right go once round back to depart: with n = 3 and depart = 1 they give titles
    // 2, 0, 1.
    for (qsizetype i = 1; i <= n; ++i) {
        touche_fenetre(fenetre, Qt::Key_Right);
        verifier(QStringLiteral("Droite n° %1").arg(i), titres[(depart + i) % n], ouvert);
    }
    for (qsizetype i = 1; i <= n; ++i) {
        touche_fenetre(fenetre, Qt::Key_Left);
        // C++'s % keeps the sign of a negative operand, so n is added back: depart 0, i = 1, n = 3
        // gives (-1 % 3 + 3) % 3 = 2.
        verifier(QStringLiteral("Gauche n° %1").arg(i), titres[((depart - i) % n + n) % n], ouvert);
    }
    if (ouvert) {
        // The first Escape closes the menu but leaves its title active; the next one leaves the
        // bar.
        touche_fenetre(fenetre, Qt::Key_Escape);
        verifier(QStringLiteral("Échap"), titres[depart], false);
    }
    touche_fenetre(fenetre, Qt::Key_Escape);
    // Focus may return after a delay, so it is waited for before the final check.
    const bool revenu = QTest::qWaitFor([&] { return QApplication::focusWidget() == avant; });
    verifier(QStringLiteral("Échap final"), nullptr, false);
    if (!revenu)
        fautes << QStringLiteral("Échap final : le focus n'est pas revenu");
    return fautes;
}

// The old style's name is saved first, so the destructor can rebuild it once the test's style has
// replaced it.
StyleApplication::StyleApplication(const QString& nom) : avant_(QApplication::style()->name())
{
    QApplication::setStyle(QStyleFactory::create(nom));
}

StyleApplication::~StyleApplication()
{
    QApplication::setStyle(QStyleFactory::create(avant_));
}

std::unique_ptr<DossierTest> demarrer_programme()
{
    auto dossier = std::make_unique<DossierTest>();
    // The folder and its template copy come before the reset and the window creation that use
    // them.
    dossier->copier_template_livre();
    reinitialiser_globales();
    // The responder lives only while the windows are created and is destroyed on return.
    RepondeurScripte aucun_message;
    creer_fenetres();
    return dossier;
}

QMap<QString, GardeSaisie*> champs_gardes()
{
    QMap<QString, GardeSaisie*> champs;
    for (QWidget* page : pages_enregistrees())
        for (GardeSaisie* g : page->findChildren<GardeSaisie*>())
            champs.insert(page->objectName() + u' ' + g->parent()->objectName(), g);
    return champs;
}
