// The activity picker of the TP editor (TForm30) on the smallest screen, in a
// style with 1-pixel frames and in one with 2-pixel frames: no line of its tree
// is cut, a line wider than the tree is reached with the tree's own horizontal
// scroll bar, and the window and its buttons lie on the screen.
#include <QtTest>

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <memory>

#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "tp/choix_activite.h"

class TestChoixActivite : public QObject {
    Q_OBJECT

private slots:
    void lignes_entieres_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("livre");
        for (const char* style : {"fusion", "windows"}) {
            QTest::addRow("%s, liste livrée", style) << QString::fromLatin1(style) << true;
            QTest::addRow("%s, lignes de 255 caractères", style) << QString::fromLatin1(style) << false;
        }
    }
    void lignes_entieres()
    {
        QFETCH(QString, style);
        QFETCH(bool, livre);
        const StyleApplication style_essai(style);
        DossierTest dossier;
        QString plus_longue;
        if (livre) {
            dossier.copier_template_livre();
            plus_longue = QStringLiteral("A1-2 Rechercher et expliquer les informations relatives aux opérations et à "
                                         "leurs conditions d'exécution");
        } else {
            plus_longue = QStringLiteral("A1-2 ").leftJustified(255, QChar(u'W'));
            dossier.ecrire("Template/liste_complete_activites.txt",
                           lignes_template({QStringLiteral("A1 Préparation"), QStringLiteral("A1-1 Court"), plus_longue,
                                            QStringLiteral("A2 Réalisation")}));
        }
        TForm30 f;
        f.preparer([](const QString&) {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QTreeWidget* arbre = f.arbre();

        const QRect ecran = f.screen()->availableGeometry();
        QVERIFY(ecran.contains(f.frameGeometry()));
        for (QPushButton* b : f.findChildren<QPushButton*>())
            QVERIFY2(f.rect().contains(b->geometry()), qPrintable(b->text()));
        QVERIFY(f.rect().contains(arbre->geometry()));

        QTreeWidgetItem* longue = nullptr;
        for (QTreeWidgetItem* item : noeuds_arbre(arbre))
            if (item->text(0) == plus_longue)
                longue = item;
        QVERIFY(longue);
        const QStringList coupees = lignes_coupees(arbre);
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join(u'\n')));

        // A line wider than the tree: its end comes into view with the tree's
        // own bar.
        QScrollBar* barre = arbre->horizontalScrollBar();
        const bool trop_large = arbre->visualItemRect(longue).right() >= arbre->viewport()->width();
        QCOMPARE(barre->isVisible(), trop_large);
        QVERIFY(trop_large);  // even the shipped list's A1-2
        {
            barre->setValue(barre->maximum());
            QVERIFY(arbre->visualItemRect(longue).right() < arbre->viewport()->width());
        }
        sauver_capture(&f, QStringLiteral("TForm30_%1_%2.png").arg(style, livre ? "livre" : "255"));
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestChoixActivite)
#include "tst_choix_activite.moc"
