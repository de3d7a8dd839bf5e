// The certification referential browser: its layout, a sub-competence's three
// documents, a competence node, its bar.
#include <QtTest>

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "core/referentiel/documents_referentiel.h"
#include "pilote_navigateur.h"
#include "referentiel/referentiel_certification.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

using namespace pilote_navigateur;

// Tests of the certification page TForm13. Each test gets a fresh page from init, which cleanup
// destroys before the next one.
class TestReferentielCertification : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm13> page;
    // Looks a pane up by object name. Only RichEdit2 to RichEdit4 exist, so k runs from 2 to 4 and
    // volet(1) would be null.
    QTextEdit* volet(int k) const { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit%1").arg(k)); }

private slots:
    void init()
    {
        // Globals are reset before the page is built, so every test starts from the same state
        // whatever the previous test left behind.
        reinitialiser_globales();
        page = std::make_unique<TForm13>();
    }
    void cleanup() { page.reset(); }

    void disposition()
    {
        // The global Form13 must already point at this page, because
        // afficher_referentiel_certification is then checked to show this very instance.
        QCOMPARE(Form13, page.get());
        afficher_referentiel_certification();
        QVERIFY(page->isVisible());
        // Pending events are processed so that the geometry is settled before the frame is
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(page->frameGeometry(), QRect(0, 0, 1024, 768));  // the whole screen
        // Equal minimum and maximum sizes mean the page cannot be resized.
        QCOMPARE(page->minimumSize(), page->maximumSize());
        QCOMPARE(page->windowTitle(),
                 QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Référentiel de certification"));
        QStringList bandeaux;
        for (QLabel* l : page->findChildren<QLabel*>())
            bandeaux << l->text();
        for (const char* b : {"  Compétences", "  Opérationnalisation de la compétence", "  Eléments d'environnement",
                              "  Ressources disponibles", "  Résultats attendus"})
            QVERIFY2(bandeaux.contains(QString::fromUtf8(b)), b);
        // No pane is numbered 1, so the three document panes are RichEdit2, RichEdit3 and
        // RichEdit4.
        QVERIFY(!page->findChild<QTextEdit*>("RichEdit1"));
        for (int k = 2; k <= 4; ++k) {
            QVERIFY(volet(k)->isReadOnly());
            QCOMPARE(volet(k)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(volet(k)->height() > 100);
        }
        auto* arbre = page->arbre();
        QCOMPARE(arbre->objectName(), QStringLiteral("TreeView1"));
        QCOMPARE(arbre->topLevelItemCount(), 7);
        QCOMPARE(arbre->palette().color(QPalette::Base), QColor(Qt::white));
        auto* barre = page->findChild<TSplitterPanel*>("SplitterPanel1");
        QCOMPARE(barre->Align(), TAlign::alTop);
        QCOMPARE(barre->ControlFirst(), arbre);
        QCOMPARE(barre->epaisseur(), 4);
        // Each widget's top-left corner is mapped into page coordinates, so widgets with different
        // parents can be compared vertically.
        const auto y = [this](QWidget* w) { return w->mapTo(page.get(), QPoint(0, 0)).y(); };
        // Reading down the page: the tree, then the bar, then the panes side by side, all inside
        // the page.
        QVERIFY(y(barre) >= y(arbre) + arbre->height());
        QVERIFY(y(volet(2)) > y(barre));
        QCOMPARE(y(volet(2)), y(volet(4)));
        QVERIFY(y(volet(4)) + volet(4)->height() <= page->height());

        // Dragging the bar down makes the tree higher and the panes lower.
        const int hauteur = arbre->height();
        const int panes = volet(2)->height();
        // The press is at y=1 and the move and release are at y=41, so the drag is 40 pixels. The
        // move event is built by hand so that it carries the held left button.
        QTest::mousePress(barre, Qt::LeftButton, {}, QPoint(10, 1));
        QMouseEvent deplace(QEvent::MouseMove, QPointF(10, 41), barre->mapToGlobal(QPointF(10, 41)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barre, &deplace);
        QTest::mouseRelease(barre, Qt::LeftButton, {}, QPoint(10, 41));
        QCoreApplication::processEvents();
        QCOMPARE(arbre->height(), hauteur + 40);
        QCOMPARE(volet(2)->height(), panes - 40);
    }

    void sous_competence()
    {
        DossierTest d;
        // The three documents of sub-competence 23 are written into the temporary folder before
        // the node is selected.
        ecrire_documents(d, documents_competence(23));
        RepondeurScripte r;
        page->show();
        auto* c23 = noeud(page->arbre(), 23);
        QVERIFY(c23->text(0).startsWith(QStringLiteral("C2-3")));
        selectionner(page->arbre(), c23);
        const char* noms[] = {"C23_elements", "C23_ressources", "C23_resultats"};
        for (int k = 2; k <= 4; ++k)
            QCOMPARE(resume_volet(volet(k)), QStringLiteral("G:%1¶:Texte de %1¶").arg(noms[k - 2]));

        // A competence node empties the panes and reads nothing.
        auto* c2 = noeud(page->arbre(), 0, c23->parent()->text(0));
        QVERIFY(c2 && !c2->parent());
        selectionner(page->arbre(), c2);
        for (int k = 2; k <= 4; ++k)
            QVERIFY(volet(k)->toPlainText().isEmpty());
        // The responder saw no request, so selecting either node raised no message.
        QVERIFY(r.demandes().isEmpty());
    }

    void ressources_manquantes()
    {
        DossierTest d;
        QStringList docs = documents_competence(51);
        // Index 1 is the resources document, as the path in the expected message shows. The
        // elements and results documents remain.
        docs.removeAt(1);
        ecrire_documents(d, docs);
        page->show();
        {
            RepondeurScripte r;
            r.ok();
            selectionner(page->arbre(), noeud(page->arbre(), 51));
            QCOMPARE(r.textes(),
                     QStringList{message_document_illisible(d.chemin("Operationnalisation/C51_ressources.rtf"))});
        }
        QVERIFY(!volet(2)->toPlainText().isEmpty());
        // After the failure the resources pane and the results pane both stay empty, even though
        // the results document exists on disk.
        QVERIFY(volet(3)->toPlainText().isEmpty());
        QVERIFY(volet(4)->toPlainText().isEmpty());
    }
};

// The page is expected to fill a 1024x768 screen; disposition checks its frame against that size.
TESSAVEL_MAIN_ECRAN_1024(TestReferentielCertification)
#include "tst_referentiel_certification.moc"
