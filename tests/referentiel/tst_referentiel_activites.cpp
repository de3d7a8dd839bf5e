// The activity referential browser: its layout, the selection of a function
// node or an activity, its documents and competence lines, its bar.
#include <QtTest>

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "core/constantes_fixes.h"
#include "core/referentiel/documents_referentiel.h"
#include "pilote_navigateur.h"
#include "referentiel/referentiel_activites.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

using namespace pilote_navigateur;

// Each test gets a new TForm3, built in init and destroyed in cleanup, so no selection, pane text
// or bar position carries over from one test to the next.
class TestReferentielActivites : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm3> page;
    // Looks panes up by object name: 1 to 4 take the description, moyens, autonomie and resultats
    // documents in that order, and 5 lists the competences; it returns null for any other number.
    QTextEdit* volet(int k) const { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit%1").arg(k)); }

private slots:
    void init()
    {
        // The globals are reset before the page is built, so the new page does not start from
        // values a previous test left behind.
        reinitialiser_globales();
        page = std::make_unique<TForm3>();
    }
    void cleanup() { page.reset(); }

    void disposition()
    {
        // Building a TForm3 must also set the global Form3, which afficher_referentiel_activites
        // then shows.
        QCOMPARE(Form3, page.get());
        afficher_referentiel_activites();
        QVERIFY(page->isVisible());
        QCoreApplication::processEvents();
        // The frame exactly fills the 1024 × 768 test screen, and equal minimum and maximum sizes
        // mean the page cannot be resized.
        QCOMPARE(page->frameGeometry(), QRect(0, 0, 1024, 768));  // the whole screen
        QCOMPARE(page->minimumSize(), page->maximumSize());
        QCOMPARE(
            page->windowTitle(),
            QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Référentiel des activités professionnelles"));
        // Banner texts are compared with their leading spaces, so the padding is part of what is
        // checked.
        QStringList bandeaux;
        for (QLabel* l : page->findChildren<QLabel*>())
            bandeaux << l->text();
        for (const char* b :
             {"  Conditions d'exercice", "   Fonctions et activités", "   Compétences associées", "  Description",
              "  Moyens et ressources", "  Autonomie et responsabilité", "  Résultats attendus"})
            QVERIFY2(bandeaux.contains(QString::fromUtf8(b)), b);
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(volet(k));
            QVERIFY(volet(k)->isReadOnly());
            QCOMPARE(volet(k)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(volet(k)->isVisible());
            QVERIFY(volet(k)->height() > 60);
        }
        auto* arbre = page->findChild<QTreeWidget*>("TreeView1");
        QCOMPARE(arbre, page->arbre());
        // Four function nodes sit at the top level, and the second must be F2.
        QCOMPARE(arbre->topLevelItemCount(), 4);
        QCOMPARE(arbre->topLevelItem(1)->text(0), QStringLiteral("F2 - Installation"));
        QCOMPARE(arbre->palette().color(QPalette::Base), QColor(Qt::white));
        // The tree beside the competences, the description under both, the
        // three panes side by side under it.
        const auto pos = [this](QWidget* w) { return w->mapTo(page.get(), QPoint(0, 0)); };
        // pos maps each widget's origin into page coordinates, so widgets nested in different
        // containers can be compared; each check allows a strict gap or order, not exact
        // positions.
        QVERIFY(pos(volet(5)).x() > pos(arbre).x() + arbre->width());
        QVERIFY(pos(volet(1)).y() > pos(arbre).y() + arbre->height());
        QCOMPARE(pos(volet(2)).y(), pos(volet(4)).y());
        QVERIFY(pos(volet(2)).y() > pos(volet(1)).y() + volet(1)->height());
        QVERIFY(pos(volet(2)).x() < pos(volet(3)).x() && pos(volet(3)).x() < pos(volet(4)).x());
        QVERIFY(pos(volet(4)).x() + volet(4)->width() <= page->width());

        auto* barre = page->findChild<TSplitterPanel*>("SplitterPanel1");
        QVERIFY(barre);
        // The first control of the left-aligned bar holds the tree, so moving the bar resizes the
        // tree's side, as barre_deplacee then checks.
        QCOMPARE(barre->Align(), TAlign::alLeft);
        QCOMPARE(barre->epaisseur(), 4);
        QCOMPARE(barre->frameShadow(), QFrame::Sunken);
        QVERIFY(barre->ControlFirst());
        QVERIFY(barre->ControlFirst()->isAncestorOf(arbre));
    }

    // A function node empties the five panes and reads nothing (no document
    // exists here: reading one would show the error).
    void noeud_de_fonction()
    {
        DossierTest d;
        // No answer is scripted, so any dialog raised while selecting would be recorded in
        // demandes; an empty list shows that nothing was read.
        RepondeurScripte r;
        page->show();
        for (int k = 1; k <= 5; ++k)
            volet(k)->setPlainText(QStringLiteral("ancien"));
        auto* f2 = noeud(page->arbre(), 0, QStringLiteral("F2 - Installation"));
        QVERIFY(f2);
        selectionner(page->arbre(), f2);
        for (int k = 1; k <= 5; ++k)
            QVERIFY2(volet(k)->toPlainText().isEmpty(), qPrintable(QString::number(k)));
        QVERIFY(r.demandes().isEmpty());
    }

    void activite_data()
    {
        QTest::addColumn<int>("activite");
        QTest::addColumn<QList<int>>("lignes");
        // The activity number puts the group before the index, so 23 is A2-3; lignes are 1-based
        // rows of the competence table, in the order pane 5 must list them.
        QTest::newRow("A2-3") << 23 << QList<int>{4, 5, 14, 15, 17, 9};
        QTest::newRow("A4-1") << 41 << QList<int>{6, 10, 29, 30, 31};
        QTest::newRow("A1-3") << 13 << QList<int>{9};
    }

    // An activity loads its four documents, each in its pane with its
    // formatting, then lists its competences in the table's order.
    void activite()
    {
        QFETCH(int, activite);
        QFETCH(QList<int>, lignes);
        DossierTest d;
        ecrire_documents(d, documents_activite(activite));
        RepondeurScripte r;
        page->show();
        selectionner(page->arbre(), noeud(page->arbre(), activite));
        const QString n = QString::number(activite);
        // Pane k expects document noms[k-1] followed by the number, so for activity 41 pane 3 must
        // summarise autonomie_41 as a bold name paragraph, then its text, then an empty paragraph.
        const char* noms[] = {"description_", "moyens_", "autonomie_", "resultats_"};
        for (int k = 1; k <= 4; ++k) {
            const QString nom = QString::fromLatin1(noms[k - 1]) + n;
            QCOMPARE(resume_volet(volet(k)), QStringLiteral("G:%1¶:Texte de %1¶").arg(nom));
        }
        QStringList attendues;
        for (int l : lignes)
            attendues << intitules_competences_tableau()[l - 1];
        QCOMPARE(volet(5)->toPlainText().split(u'\n'), attendues);
        QVERIFY(r.demandes().isEmpty());
    }

    void activite_41_textes()
    {
        DossierTest d;
        ecrire_documents(d, documents_activite(41));
        page->show();
        selectionner(page->arbre(), noeud(page->arbre(), 41));
        // Five lines, matching the five rows listed for A4-1 in activite_data.
        const QStringList l = volet(5)->toPlainText().split(u'\n');
        QCOMPARE(l.size(), 5);
        QCOMPARE(l.first(), QStringLiteral("C3-1   Planifier l'intervention"));
        QCOMPARE(l.last(), QStringLiteral("C7-3   Gérer et distribuer les ressources"));
    }

    // A missing document ends the selection: the message names it, the panes
    // before it keep their text, the later ones and the competences stay empty.
    void document_manquant_data()
    {
        QTest::addColumn<int>("manquant");  // 1..4
        QTest::newRow("description") << 1;
        QTest::newRow("autonomie") << 3;
        QTest::newRow("resultats") << 4;
    }

    void document_manquant()
    {
        QFETCH(int, manquant);
        DossierTest d;
        QStringList docs = documents_activite(23);
        // manquant is 1-based, so description (1) removes index 0; the removed path is kept to
        // check the message.
        const QString absent = docs.takeAt(manquant - 1);
        ecrire_documents(d, docs);
        page->show();
        {
            RepondeurScripte r;
            // The single OK answers the error dialog; genres holding one Erreur shows that exactly
            // one dialog appeared and that it was an error.
            r.ok();
            selectionner(page->arbre(), noeud(page->arbre(), 23));
            QCOMPARE(r.genres(), QList<dialogues::Genre>{dialogues::Genre::Erreur});
            QVERIFY2(r.dernier_texte().contains(QFileInfo(absent).fileName()), qPrintable(r.dernier_texte()));
            QCOMPARE(r.dernier_texte(), message_document_illisible(d.chemin(absent)));
        }
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(volet(k)->toPlainText().isEmpty(), k >= manquant);
        QVERIFY(volet(5)->toPlainText().isEmpty());
    }

    // A document that cannot be read (a folder in its place) is reported the same way.
    void document_illisible()
    {
        DossierTest d;
        ecrire_documents(d, documents_activite(11));
        QFile::remove(d.chemin("RAP/moyens_11.rtf"));
        // A folder with the document's name makes the file exist but fail to read, unlike the
        // missing case above.
        QVERIFY(QDir().mkpath(d.chemin("RAP/moyens_11.rtf")));
        page->show();
        RepondeurScripte r;
        r.ok();
        selectionner(page->arbre(), noeud(page->arbre(), 11));
        QVERIFY(r.dernier_texte().contains(QStringLiteral("moyens_11.rtf")));
        // The description is read before moyens, so only pane 1 is filled.
        QVERIFY(!volet(1)->toPlainText().isEmpty());
        QVERIFY(volet(2)->toPlainText().isEmpty());
    }

    // Dragging the bar widens the tree and narrows the competences.
    void barre_deplacee()
    {
        page->show();
        QCoreApplication::processEvents();
        auto* barre = page->findChild<TSplitterPanel*>("SplitterPanel1");
        QWidget* gauche = barre->ControlFirst();
        const int largeur = gauche->width();
        const int competences = volet(5)->width();
        // Pressing at x 2 and releasing at 62 drags the bar by 60 pixels; the tree side gains
        // exactly what the competences pane loses.
        QTest::mousePress(barre, Qt::LeftButton, {}, QPoint(2, 10));
        // The move is built by hand so that it carries the left button as held during the drag.
        QMouseEvent deplace(QEvent::MouseMove, QPointF(62, 10), barre->mapToGlobal(QPointF(62, 10)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barre, &deplace);
        QTest::mouseRelease(barre, Qt::LeftButton, {}, QPoint(62, 10));
        QCoreApplication::processEvents();
        QCOMPARE(gauche->width(), largeur + 60);
        QCOMPARE(volet(5)->width(), competences - 60);
    }

    // Keys on the tree while nothing is edited change no pane.
    void touches()
    {
        DossierTest d;
        ecrire_documents(d, documents_activite(11));
        afficher_referentiel_activites();
        selectionner(page->arbre(), noeud(page->arbre(), 11));
        const QString avant = volet(1)->toPlainText();
        // None of these keys may change the panes or close the page, Escape included.
        for (Qt::Key k :
             {Qt::Key_F1, Qt::Key_F2, Qt::Key_F5, Qt::Key_Insert, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Delete})
            QTest::keyClick(page->arbre(), k);
        QCOMPARE(volet(1)->toPlainText(), avant);
        QVERIFY(page->isVisible());
    }

    // The picture of the page on activity 23 (saved when TESSAVEL_CAPTURES names a folder).
    void capture_activite_23()
    {
        DossierTest d;
        d.ecrire("RAP/description_23.rtf",
                 "{\\rtf1\\ansi\\ansicpg1252{\\b Mettre en place les \\'e9quipements}\\par "
                 "Le technicien installe les \\'e9quipements, les logiciels, configure, param\\'e8tre, "
                 "{\\i teste et valide} le syst\\'e8me.\\par}");
        d.ecrire("RAP/moyens_23.rtf",
                 "{\\rtf1\\ansi\\ansicpg1252{\\b\\ul Moyens}\\par Dossier technique\\par Outillage\\par}");
        d.ecrire("RAP/autonomie_23.rtf",
                 "{\\rtf1\\ansi\\ansicpg1252 Autonomie {\\b totale} pour la configuration.\\par}");
        d.ecrire("RAP/resultats_23.rtf", "{\\rtf1\\ansi\\ansicpg1252 Le syst\\'e8me est {\\b op\\'e9rationnel}.\\par}");
        afficher_referentiel_activites();
        selectionner(page->arbre(), noeud(page->arbre(), 23));
        // Five line breaks mean six competence lines, matching the six rows listed for A2-3.
        QCOMPARE(volet(5)->toPlainText().count(u'\n'), 5);
        // Bold and plain runs inside one paragraph stay separate in the summary, joined by bars.
        QCOMPARE(resume_volet(volet(4)), QStringLiteral(":Le système est |G:opérationnel|:.¶"));
        sauver_capture(page.get(), QStringLiteral("TForm3_activite_23.png"));
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestReferentielActivites)
#include "tst_referentiel_activites.moc"
