// What the referential browsers share: pane colours, menu bar, the right
// button's copy, the close, the document paths and message, and the
// formatting the panes show from a document. The menu bar and the fit are
// checked on every referential page (browsers and fixed cross tables) on the
// smallest screen the program accepts.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "fiche/tableau_croise_activites.h"
#include "fiche/tableau_croise_savoirs.h"
#include "pilote_navigateur.h"
#include "core/referentiel/documents_referentiel.h"
#include "principal/Ecran_principal.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_certification.h"
#include "referentiel/referentiel_savoirs.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/barre_menus_rangees.h"
#include "ui/couleurs.h"
#include "ui/lecteur_rtf.h"
#include "ui/pages.h"

using namespace pilote_navigateur;

namespace {

std::unique_ptr<NavigateurReferentiel> creer_page(int numero)
{
    if (numero == 3)
        return std::make_unique<TForm3>();
    if (numero == 4)
        return std::make_unique<TForm4>();
    return std::make_unique<TForm13>();
}

// Any referential page: the three browsers and the two fixed cross tables.
std::unique_ptr<QMainWindow> creer_page_referentiel(int numero)
{
    if (numero == 5)
        return std::make_unique<TForm5>();
    if (numero == 6)
        return std::make_unique<TForm6>();
    return creer_page(numero);
}

// The largest referential the program takes: 80 competences, 40 tasks, 10 exams.
void ecrire_plus_grand_referentiel(const DossierTest& d)
{
    QStringList competences, activites, epreuves;
    for (int i = 1; i <= 80; ++i)
        competences << QStringLiteral("C%1-%2 Compétence numéro %3 au libellé long comme ceux du référentiel")
                           .arg((i - 1) / 8 + 1)
                           .arg((i - 1) % 8 + 1)
                           .arg(i);
    for (int i = 1; i <= 40; ++i)
        activites << QStringLiteral("A%1-%2 Tâche numéro %3").arg((i - 1) / 8 + 1).arg((i - 1) % 8 + 1).arg(i);
    for (int i = 1; i <= 10; ++i)
        epreuves << QStringLiteral("E%1").arg(i);
    d.ecrire("Template/liste_competences.txt", lignes_template(competences));
    d.ecrire("Template/liste_activites.txt", lignes_template(activites));
    d.ecrire("Template/liste_epreuves.txt", lignes_template(epreuves));
    d.ecrire("Template/titre.txt",
             lignes_template({QStringLiteral("Métiers de l'Électricité et de ses Environnements Connectés")}));
}

// A referential page shown alone on the screen, beside a main window made on
// the largest referential. The main window's commands are not the subject
// of the tests that use it: their menus only have to reach them.
struct PagePlusGrandReferentiel {
    DossierTest dossier;
    std::unique_ptr<TForm1> principal;
    std::unique_ptr<QMainWindow> page;

    explicit PagePlusGrandReferentiel(int numero)
    {
        ecrire_plus_grand_referentiel(dossier);
        principal = std::make_unique<TForm1>();
        for (QAction* a : principal->menuBar()->actions())
            QObject::disconnect(a, &QAction::triggered, principal.get(), nullptr);
        page = creer_page_referentiel(numero);
        afficher_seul(page.get());
    }
    QList<QMenuBar*> rangees() const
    {
        auto* barre = qobject_cast<BarreMenusRangees*>(page->menuBar());
        return barre ? barre->rangees() : QList<QMenuBar*>{page->menuBar()};
    }
};

// Widgets laid side by side or stacked in one layout that cover one another
// or leave their parent.
QStringList chevauchements(QWidget* page)
{
    QStringList fautes;
    for (QWidget* parent : page->findChildren<QWidget*>()) {
        QLayout* l = parent->layout();
        if (!l || !parent->isVisible())
            continue;
        QList<QWidget*> places;
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = l->itemAt(i)->widget(); w && w->isVisible())
                places << w;
        for (int i = 0; i < places.size(); ++i) {
            if (!parent->rect().contains(places[i]->geometry()))
                fautes << QStringLiteral("%1 hors de %2").arg(places[i]->objectName(), parent->objectName());
            for (int j = i + 1; j < places.size(); ++j)
                if (places[i]->geometry().intersects(places[j]->geometry()))
                    fautes << QStringLiteral("%1 sur %2").arg(places[i]->objectName(), places[j]->objectName());
        }
    }
    return fautes;
}

// Drags a bar by `distance` along its axis with the left button.
void tirer(TSplitterPanel* barre, int distance)
{
    const QPoint depart(1, 1);
    const QPoint arrivee = barre->horizontale() ? depart + QPoint(0, distance) : depart + QPoint(distance, 0);
    auto souris = [barre](QEvent::Type type, QPoint local, Qt::MouseButton bouton, Qt::MouseButtons enfonces) {
        QMouseEvent e(type, QPointF(local), barre->mapToGlobal(QPointF(local)), bouton, enfonces, Qt::NoModifier);
        QApplication::sendEvent(barre, &e);
    };
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

// The same summary as resume_volet, from the reader's paragraphs.
QString resume(const QList<paragraphe_rtf>& paragraphes)
{
    QStringList p;
    for (const paragraphe_rtf& para : paragraphes) {
        QStringList runs;
        for (const segment_rtf& s : para) {
            if (s.texte.isEmpty())
                continue;
            const QString marques = QString(s.gras ? "G" : "") + (s.italique ? "I" : "") + (s.souligne ? "S" : "");
            if (!runs.isEmpty() && runs.last().section(u':', 0, 0) == marques)
                runs.last() += s.texte;
            else
                runs << marques + u':' + s.texte;
        }
        p << runs.join(u'|');
    }
    return p.join(QStringLiteral("¶"));
}

}  // namespace

class TestNavigateurReferentiel : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales(); }

    void chemins_et_message()
    {
        DossierTest d;
        QCOMPARE(chemin_document("RAP/moyens_23.rtf"), d.chemin("RAP/moyens_23.rtf"));
        const QString m = message_document_illisible(d.chemin("RAP/moyens_23.rtf"));
        QVERIFY(m.startsWith(QStringLiteral("Impossible d'ouvrir le fichier")));
        QVERIFY(m.contains(QDir::toNativeSeparators(d.chemin("RAP/moyens_23.rtf"))));
    }

    // Each pane takes its entry of couleurs_affichage at creation, again at
    // every show, and when asked after a change.
    void couleurs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("volet");
        QTest::addColumn<int>("entree");
        QTest::newRow("activites RichEdit5") << 3 << "RichEdit5" << 1;
        QTest::newRow("activites RichEdit1") << 3 << "RichEdit1" << 2;
        QTest::newRow("activites RichEdit2") << 3 << "RichEdit2" << 3;
        QTest::newRow("activites RichEdit3") << 3 << "RichEdit3" << 4;
        QTest::newRow("activites RichEdit4") << 3 << "RichEdit4" << 5;
        QTest::newRow("certification RichEdit2") << 13 << "RichEdit2" << 6;
        QTest::newRow("certification RichEdit3") << 13 << "RichEdit3" << 7;
        QTest::newRow("certification RichEdit4") << 13 << "RichEdit4" << 8;
    }

    void couleurs()
    {
        QFETCH(int, page);
        QFETCH(QString, volet);
        QFETCH(int, entree);
        couleurs_affichage[entree] = 0x123456;
        auto p = creer_page(page);
        auto* v = p->findChild<QTextEdit*>(volet);
        QCOMPARE(p->volet_colore(entree), v);
        QCOMPARE(v->palette().color(QPalette::Base), couleur_bgr(0x123456));
        couleurs_affichage[entree] = 0x00FF00;
        p->show();
        QCOMPARE(v->palette().color(QPalette::Base), QColor(0, 255, 0));
        couleurs_affichage[entree] = 0xFF0000;
        p->appliquer_couleurs();
        QCOMPARE(v->palette().color(QPalette::Base), QColor(0, 0, 255));
        // No other entry colours this pane.
        for (int k = 1; k <= 10; ++k)
            if (k != entree)
                QVERIFY(p->volet_colore(k) != v);
    }

    void menus()
    {
        DossierTest d;
        d.ecrire("Template/liste_competences.txt", "C1-1 Analyser\r\n");
        TForm1 principal;
        for (int numero : {3, 13}) {
            auto p = creer_page(numero);
            p->show();
            p->hide();
            p->show();
            const QList<QAction*> barre = p->menuBar()->actions();
            QStringList titres;
            for (QAction* a : barre.mid(0, 6))
                titres << a->text();
            QCOMPARE(titres,
                     (QStringList{"Référentiel des activités professionnelles", "Savoirs",
                                  "Tableau croisé Compétences/Savoirs", "Tableau croisé Compétences/Activités", "Fiche",
                                  "Quitter"}));
            QCOMPARE(barre.mid(6), principal.menuBar()->actions());
        }
    }

    // On a 1024 × 768 screen, under both styles and with the largest
    // referential, the page's menus and the main window's all show: no
    // overflow button, every title inside the page, each opening its menu or
    // running its command at a click; the page lies on the screen and no pane
    // covers another.
    void barre_de_menus_a_1024_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("page");
        for (const char* style : {"Fusion", "Windows"})
            for (int page : {3, 4, 13, 5, 6})
                QTest::addRow("%s, TForm%d", style, page) << style << page;
    }

    void barre_de_menus_a_1024()
    {
        QFETCH(QString, style);
        QFETCH(int, page);
        const QString style_depart = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(style));
        auto retablir = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(style_depart)); });
        PagePlusGrandReferentiel fixture(page);
        TForm1& principal = *fixture.principal;
        auto& p = fixture.page;
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QCoreApplication::processEvents();

        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        // Frame included, the page lies wholly on the screen.
        QVERIFY2(ecran.contains(p->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3 × %4")
                                .arg(p->frameGeometry().x())
                                .arg(p->frameGeometry().y())
                                .arg(p->frameGeometry().width())
                                .arg(p->frameGeometry().height())));
        const QList<QMenuBar*> rangees = fixture.rangees();
        QList<QAction*> vues;
        for (QMenuBar* r : rangees)
            vues << r->actions();
        QCOMPARE(vues, p->menuBar()->actions());
        QCOMPARE(vues.mid(6), principal.menuBar()->actions());
        const QStringList inaccessibles = menus_inaccessibles(p.get(), rangees);
        QVERIFY2(inaccessibles.isEmpty(), qPrintable(inaccessibles.join(QStringLiteral(", "))));
        QVERIFY(p->centralWidget()->geometry().top() > p->menuBar()->geometry().bottom());
        QVERIFY(p->rect().contains(p->centralWidget()->geometry()));

        const QStringList fautes = chevauchements(p.get());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
        // The pictures show whole; the trees open on their first row and
        // column, and each node's text shows whole, scrolled sideways when
        // longer than the tree is wide.
        if (auto* panneau = p->findChild<QWidget*>(QStringLiteral("Panel1")); panneau && page >= 5)
            QVERIFY(p->centralWidget()->rect().contains(panneau->geometry()));
        if (auto* arbre = p->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))) {
            QCOMPARE(arbre->verticalScrollBar()->value(), 0);
            QCOMPARE(arbre->horizontalScrollBar()->value(), 0);
            arbre->expandAll();
            QCoreApplication::processEvents();
            for (QTreeWidgetItemIterator i(arbre); *i; ++i) {
                int profondeur = 1;
                for (QTreeWidgetItem* parent = (*i)->parent(); parent; parent = parent->parent())
                    ++profondeur;
                const int voulu =
                    profondeur * arbre->indentation() + arbre->fontMetrics().horizontalAdvance((*i)->text(0));
                QVERIFY2(arbre->columnWidth(0) >= voulu, qPrintable((*i)->text(0)));
            }
            if (arbre->columnWidth(0) > arbre->viewport()->width())
                QVERIFY(arbre->horizontalScrollBar()->maximum() >= arbre->columnWidth(0) - arbre->viewport()->width());
            arbre->collapseAll();
        }
        sauver_capture(p.get(), QStringLiteral("menus_%1_TForm%2.png").arg(style).arg(page));
    }

    void clavier_a_1024_data() { barre_de_menus_a_1024_data(); }

    // On that screen, under both styles, the keyboard reaches every menu of
    // the page's rows as on one bar: Alt, then Right and Left over every
    // title and round, the menus closed and then open, Escape back to the
    // page; Alt then the arrows reach a command of the main window on the
    // second row, which Return runs.
    void clavier_a_1024()
    {
        QFETCH(QString, style);
        QFETCH(int, page);
        StyleApplication style_page(style);
        PagePlusGrandReferentiel fixture(page);
        QMainWindow* p = fixture.page.get();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QCoreApplication::processEvents();
        const QList<QMenuBar*> rangees = fixture.rangees();
        QVERIFY(rangees.size() > 1);
        QCOMPARE(titres_au_clavier(rangees), p->menuBar()->actions());
        QWidget* avant = QApplication::focusWidget();
        for (bool ouvert : {false, true}) {
            const QStringList fautes = marche_clavier_menus(p, rangees, ouvert);
            QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        }

        QAction* maj = fixture.principal->findChild<QAction*>(QStringLiteral("MAJ1"));
        QVERIFY(maj);
        QVERIFY(rangees.last()->actions().contains(maj));
        QSignalSpy declenchee(maj, &QAction::triggered);
        touche_fenetre(p, Qt::Key_Alt);
        for (int k = 0; k < p->menuBar()->actions().indexOf(maj); ++k)
            touche_fenetre(p, Qt::Key_Right);
        VERIFIER_CLAVIER_MENUS(rangees, maj, false);
        touche_fenetre(p, Qt::Key_Return);
        QCOMPARE(declenchee.count(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), avant);
        VERIFIER_CLAVIER_MENUS(rangees, nullptr, false);
    }

    // A bar dragged further than its neighbours allow stops where they keep
    // their minimum size: no pane covers another, the bar stands where the
    // line was released, and the next drag moves it from there.
    void barres_bornees_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("barre");
        QTest::addColumn<int>("distance");
        QTest::newRow("arbre des activités vers la droite") << 3 << "SplitterPanel1" << 900;
        QTest::newRow("arbre des compétences vers le bas") << 13 << "SplitterPanel1" << 700;
        QTest::newRow("exigences vers le bas") << 4 << "SplitterPanel2" << 400;
        QTest::newRow("arbre des savoirs vers la droite") << 4 << "SplitterPanel1" << 900;
        QTest::newRow("zone haute des savoirs vers le bas") << 4 << "SplitterPanel3" << 700;
    }

    void barres_bornees()
    {
        QFETCH(int, page);
        QFETCH(QString, barre);
        QFETCH(int, distance);
        auto p = creer_page(page);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QCoreApplication::processEvents();
        auto* b = p->findChild<TSplitterPanel*>(barre);
        QVERIFY(b);
        auto position = [b] { return b->horizontale() ? b->y() : b->x(); };
        const int depart = position();
        tirer(b, distance);
        QVERIFY(position() > depart);
        QCOMPARE(position(), b->position_ligne());
        QStringList fautes = chevauchements(p.get());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
        const int bornee = position();
        tirer(b, -30);
        QCOMPARE(position(), bornee - 30);
        fautes = chevauchements(p.get());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(", "))));
    }

    void copie_du_noeud_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("numero");
        QTest::newRow("activite") << 3 << 23;
        QTest::newRow("sous-competence") << 13 << 45;
    }

    // Releasing the right button over the tree copies the selected node.
    void copie_du_noeud()
    {
        QFETCH(int, page);
        QFETCH(int, numero);
        DossierTest d;
        auto p = creer_page(page);
        p->show();
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        auto* arbre = p->findChild<QTreeWidget*>("TreeView1");
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        // With nothing selected nothing is copied.
        QTest::mouseRelease(arbre->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));

        QTreeWidgetItem* n = noeud(arbre, numero);
        {
            RepondeurScripte r;
            r.ok();  // its documents do not exist here
            selectionner(arbre, n);
        }
        p->findChild<QTextEdit*>("RichEdit2")->setFocus();
        QTest::mouseRelease(arbre->viewport(), Qt::RightButton, {}, arbre->visualItemRect(n).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), n->text(0));
        QCOMPARE(QApplication::focusWidget(), arbre);
        // The left button copies nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QTest::mouseRelease(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(n).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    }

    // The right button leaves the selection as it is, wherever it is
    // pressed: its release copies the node already selected, and no other
    // node's documents are read.
    void bouton_droit_garde_la_selection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QString>("sous_le_pointeur");
        QTest::newRow("activites")
            << 3 << "A2-3 Mettre en place les équipements, les logiciels, configurer, paramétrer, tester et valider"
            << "A4-1 Réaliser la prise en charge du matériel";
        QTest::newRow("certification")
            << 13 << "C4-5 Installer et configurer les éléments du système"
            << "C2-3 Analyser le fonctionnement de l’installation actuelle en vue de l’intervention";
        QTest::newRow("savoirs") << 4 << "S6-2 Habilitation électrique (réglementation, publication UTE C 18 510)"
                                 << "S1-2 Multimédia";
    }

    void bouton_droit_garde_la_selection()
    {
        QFETCH(int, page);
        QFETCH(QString, choisi);
        QFETCH(QString, sous_le_pointeur);
        DossierTest d;
        auto p = creer_page(page);
        auto* arbre = p->findChild<QTreeWidget*>("TreeView1");
        QTreeWidgetItem* a = noeud(arbre, 0, choisi);
        QTreeWidgetItem* b = noeud(arbre, 0, sous_le_pointeur);
        QVERIFY(a && b);
        // Only the chosen node's documents exist.
        const int n = a->data(0, ROLE_NUMERO).toInt();
        ecrire_documents(d, page == 3 ? documents_activite(n) : page == 13 ? documents_competence(n) : QStringList());
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        arbre->expandAll();
        selectionner(arbre, a);
        const QString volets = p->findChild<QTextEdit*>(page == 4 ? "RichEdit1" : "RichEdit2")->toPlainText();
        arbre->scrollToItem(b);
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));

        RepondeurScripte r;  // another node's missing documents would say so
        const QPoint sur_b = arbre->visualItemRect(b).center();
        QTest::mousePress(arbre->viewport(), Qt::RightButton, {}, sur_b);
        QTest::mouseRelease(arbre->viewport(), Qt::RightButton, {}, sur_b);
        QCOMPARE(arbre->currentItem(), a);
        QCOMPARE(arbre->selectedItems(), QList<QTreeWidgetItem*>{a});
        QCOMPARE(QGuiApplication::clipboard()->text(), choisi);
        QCOMPARE(p->findChild<QTextEdit*>(page == 4 ? "RichEdit1" : "RichEdit2")->toPlainText(), volets);
        // A double click of the right button changes nothing either.
        QTest::mouseDClick(arbre->viewport(), Qt::RightButton, {}, sur_b);
        QCOMPARE(arbre->selectedItems(), QList<QTreeWidgetItem*>{a});
        // The left button still selects.
        {
            RepondeurScripte r2;
            if (page != 4)
                r2.ok();  // the other node's documents are missing
            QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, sur_b);
        }
        QCOMPARE(arbre->currentItem(), b);
    }

    // Closing runs the whole close protocol: the sheet question, the save
    // question, then "Fermer l'application ?", whose No keeps the page.
    void fermeture_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("activites") << 3;
        QTest::newRow("certification") << 13;
    }

    void fermeture()
    {
        QFETCH(int, page);
        auto p = creer_page(page);
        p->show();
        fiche_modifiee = true;
        suivi_modifie = true;
        {
            RepondeurScripte r;
            r.non().non().non();
            QVERIFY(!p->close());
            QCOMPARE(r.textes(),
                     (QStringList{"Voulez vous enregistrer la fiche ?",
                                  "Voulez vous enregistrer les modifications apportées au fichier ?",
                                  "Fermer l'application ?"}));
        }
        QVERIFY(p->isVisible());
        QVERIFY(suivi_modifie);

        // Yes to the sheet question saves the sheet, Yes to the file question saves the file.
        int fiches = 0, fichiers = 0;
        commande_enregistrer_fiche = [&fiches] { ++fiches; };
        commande_enregistrer_sous = [&fichiers] { ++fichiers; };
        {
            RepondeurScripte r;
            r.oui().oui().non();
            QVERIFY(!p->close());
        }
        QCOMPARE(fiches, 1);
        QCOMPARE(fichiers, 1);
        QVERIFY(p->isVisible());
        commande_enregistrer_fiche = [] {};
        commande_enregistrer_sous = [] {};
    }

    // The formatting a pane shows: bold, italic and underline, their ends,
    // \plain, groups restoring the formatting; plain text files.
    void mise_en_forme_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("groupe gras") << QByteArray("{\\rtf1 a{\\b b}c}") << ":a|G:b|:c";
        QTest::newRow("b0") << QByteArray("{\\rtf1 \\b a\\b0 b}") << "G:a|:b";
        QTest::newRow("plain") << QByteArray("{\\rtf1 \\b\\i\\ul a\\plain b}") << "GIS:a|:b";
        QTest::newRow("italique dans gras") << QByteArray("{\\rtf1 {\\b a{\\i b}c}d}") << "G:a|GI:b|G:c|:d";
        QTest::newRow("souligne et fins")
            << QByteArray("{\\rtf1 \\ul a\\ulnone b\\ul c\\ul0 d\\i e\\i0 f}") << "S:a|:b|S:c|:d|I:e|:f";
        QTest::newRow("paragraphes") << QByteArray("{\\rtf1 {\\b a\\par b}\\par c}") << "G:a¶G:b¶:c";
        QTest::newRow("groupe gras non ferme") << QByteArray("{\\rtf1 a{\\b b") << ":a|G:b";
        QTest::newRow("texte simple") << QByteArray("Bonjour \xe0 tous") << QStringLiteral(":Bonjour à tous");
    }

    void mise_en_forme()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, attendu);
        QCOMPARE(resume(lire_rtf(document)), attendu);
        QTextEdit volet;
        volet.setPlainText(QStringLiteral("ancien"));
        afficher_rtf(&volet, lire_rtf(document));
        QCOMPARE(resume_volet(&volet), attendu);
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestNavigateurReferentiel)
#include "tst_navigateur_referentiel.moc"
