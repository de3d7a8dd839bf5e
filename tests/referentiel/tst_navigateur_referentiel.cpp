// What the referential browsers share: pane colours, menu bar, the right
// button's copy, the close, the document paths and message, and the
// formatting the panes show from a document.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QMenuBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "pilote_navigateur.h"
#include "principal/Ecran_principal.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_certification.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/lecteur_rtf.h"

using namespace pilote_navigateur;

namespace {

std::unique_ptr<NavigateurReferentiel> creer_page(int numero)
{
    if (numero == 3)
        return std::make_unique<TForm3>();
    return std::make_unique<TForm13>();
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

QTEST_MAIN(TestNavigateurReferentiel)
#include "tst_navigateur_referentiel.moc"
