// The about box and the help command of the main window.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "core/textes_programme.h"
#include "principal/Apropos.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/processus_test.h"
#include "support/repondeur_scripte.h"
#include "ui/ouverture_document.h"
#include "ui/scrolling_panel.h"

namespace {

// The help files handed to the desktop, and whether the desktop opens them.
QStringList aides_ouvertes;
bool bureau_ouvre = true;

bool ouvrir_aide_enregistree(const QString& chemin)
{
    aides_ouvertes << chemin;
    return bureau_ouvre;
}

QString message_aide_non_ouverte(const QString& chemin)
{
    return QStringLiteral("Le programme n'a pas pu ouvrir l'aide.\n\nL'aide est dans le fichier :\n")
           + QDir::toNativeSeparators(chemin);
}

}  // namespace

class TestAPropos : public QObject {
    Q_OBJECT
private slots:
    void init() { reinitialiser_globales(); }

    void boite_et_panneau()
    {
        TAboutBox boite;
        QCOMPARE(boite.objectName(), QStringLiteral("TAboutBox"));
        QCOMPARE(boite.windowTitle(), QStringLiteral("A propos"));
        auto* panneau = boite.findChild<TScrollingPanel*>(QStringLiteral("ScrollingPanel1"));
        QVERIFY(panneau);
        boite.show();
        QCOMPARE(boite.size(), QSize(292, 160));
        QCOMPARE(panneau->geometry(), QRect(0, 0, 292, 160));
        QVERIFY(panneau->Cycled());
        QCOMPARE(panneau->Interval(), 50);
        QCOMPARE(panneau->TextStyle(), tsSpace);
        QCOMPARE(panneau->font().pointSize(), 8);
        QCOMPARE(panneau->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(panneau->palette().color(QPalette::Window), boite.palette().color(QPalette::ToolTipBase));
        QCOMPARE(panneau->disposition().texte, QRect(4, 4, 284, 152));
        boite.reject();
    }

    void chaque_texte_tient_dans_la_largeur()
    {
        // A line wider than the text's width would be cut at both edges as it scrolls.
        TAboutBox boite;
        boite.show();
        auto* panneau = boite.findChild<TScrollingPanel*>(QStringLiteral("ScrollingPanel1"));
        const int largeur = panneau->disposition().texte.width();
        QCOMPARE(largeur, 284);
        const QFontMetrics mesure(panneau->font());
        const QStringList textes = textes_a_propos();
        QCOMPARE(textes.size(), 9);
        for (const QString& t : textes)
            QVERIFY2(mesure.horizontalAdvance(t) <= largeur, qPrintable(t));
        // Arial's widths, or a font that matches them, keep size 8.
        const QString famille = QFontInfo(panneau->font()).family();
        if (famille == QLatin1String("Arial") || famille == QLatin1String("Liberation Sans"))
            QCOMPARE(panneau->font().pointSizeF(), 8.0);
        boite.reject();
    }

    void police_reduite_a_la_largeur_data()
    {
        QTest::addColumn<QString>("famille");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("reduite");
        const QStringList textes = textes_a_propos();
        QTest::newRow("lignes du programme, police large") << "DejaVu Sans" << textes << true;
        QTest::newRow("lignes du programme, Arial") << "Arial" << textes << false;
        QTest::newRow("ligne courte") << "DejaVu Sans" << QStringList{"Tessavel"} << false;
        QTest::newRow("aucune ligne") << "DejaVu Sans" << QStringList() << false;
        QTest::newRow("ligne très longue") << "DejaVu Sans" << QStringList{QString(60, u'W')} << true;
    }
    void police_reduite_a_la_largeur()
    {
        QFETCH(QString, famille);
        QFETCH(QStringList, lignes);
        QFETCH(bool, reduite);
        const QFont depart(famille, 8);
        const QFont f = police_a_la_largeur(depart, lignes, 284);
        QCOMPARE(f.family(), depart.family());
        QCOMPARE(f.pointSizeF() < 8.0, reduite);
        const auto plus_large = [&lignes](const QFont& police) {
            int l = 0;
            for (const QString& t : lignes)
                l = std::max(l, QFontMetrics(police).horizontalAdvance(t));
            return l;
        };
        // As large as it can be, down to size 4.
        QVERIFY(plus_large(f) <= 284 || f.pointSizeF() == 4.0);
        if (reduite && f.pointSizeF() > 4.0) {
            QFont plus_grande = f;
            plus_grande.setPointSizeF(f.pointSizeF() + 0.5);
            QVERIFY(plus_large(plus_grande) > 284);
        }
    }

    void ouverture_par_le_menu_deux_fois()
    {
        DossierTest d;
        TForm1 f;
        TAboutBox boite;
        brancher_a_propos();
        auto* panneau = boite.findChild<TScrollingPanel*>(QStringLiteral("ScrollingPanel1"));
        RepondeurScripte r;
        for (int fois = 0; fois < 2; ++fois) {
            r.modal([&](QDialog* fenetre) {
                [&] {
                    QCOMPARE(fenetre, static_cast<QDialog*>(&boite));
                    fenetre->show();
                    QVERIFY(panneau->Active());
                    QCOMPARE(panneau->Lines(), textes_a_propos());
                    QCOMPARE(panneau->Lines().size(), 9);
                    // Escape closes the box and stops the scrolling.
                    QTest::keyClick(fenetre, Qt::Key_Escape);
                    QVERIFY(!fenetre->isVisible());
                    QVERIFY(!panneau->Active());
                }();
                return int(QDialog::Rejected);
            });
            f.commandes().a_propos->trigger();
        }
        QCOMPARE(r.demandes().size(), 2);
        QCOMPARE(r.demandes().first().nom_fenetre, QStringLiteral("TAboutBox"));
        // A close by the window manager stops it as well.
        boite.show();
        QVERIFY(panneau->Active());
        boite.close();
        QVERIFY(!panneau->Active());
    }

    void capture_en_defilement()
    {
        TAboutBox boite;
        auto* panneau = boite.findChild<TScrollingPanel*>(QStringLiteral("ScrollingPanel1"));
        boite.show();
        panneau->setInterval(1000000);  // the test ticks by hand
        for (int i = 0; i < 90; ++i)
            panneau->tick();
        const QImage im = panneau->image_memoire();
        QVERIFY(!im.isNull());
        bool encre = false;
        for (int y = 0; y < im.height() && !encre; ++y)
            for (int x = 0; x < im.width() && !encre; ++x)
                encre = qGray(im.pixel(x, y)) < 100;
        QVERIFY(encre);
        if (qEnvironmentVariableIsSet("TESSAVEL_CAPTURES")) {
            QCoreApplication::processEvents();
            boite.grab().save(qEnvironmentVariable("TESSAVEL_CAPTURES") + "/a_propos.png");
        }
        boite.reject();
    }

    void aide_par_le_menu()
    {
        DossierTest d;
        TForm1 f;
        aides_ouvertes.clear();
        bureau_ouvre = true;
        definir_ouvreur_document(&ouvrir_aide_enregistree);
        {
            RepondeurScripte r;
            r.ok();
            f.commandes().aide->trigger();
            QCOMPARE(r.textes(), QStringList{"Le fichier d'aide n'existe pas ou n'est pas dans le bon dossier !"});
            QVERIFY(aides_ouvertes.isEmpty());
        }
        d.ecrire("Tessavel.html", "<html></html>");
        {
            RepondeurScripte r;  // no message
            f.commandes().aide->trigger();
            QCOMPARE(aides_ouvertes, QStringList{d.chemin("Tessavel.html")});
        }
        definir_ouvreur_document(nullptr);
    }

    // When the help file is there but nothing on the desktop opens it, "Aide"
    // and F1 say so and where the file is, as the exports do.
    void aide_qu_aucune_application_n_ouvre_data()
    {
        QTest::addColumn<bool>("touche_F1");
        QTest::newRow("menu Aide") << false;
        QTest::newRow("touche F1") << true;
    }

    void aide_qu_aucune_application_n_ouvre()
    {
        QFETCH(bool, touche_F1);
        DossierTest d;
        d.ecrire("Tessavel.html", "<html></html>");
        TForm1 f;
        f.show();
        aides_ouvertes.clear();
        bureau_ouvre = false;
        definir_ouvreur_document(&ouvrir_aide_enregistree);
        RepondeurScripte r;
        r.ok();
        if (touche_F1)
            QTest::keyClick(&f, Qt::Key_F1);
        else
            f.commandes().aide->trigger();
        definir_ouvreur_document(nullptr);
        QCOMPARE(aides_ouvertes, QStringList{d.chemin("Tessavel.html")});
        QCOMPARE(r.textes(), QStringList{message_aide_non_ouverte(d.chemin("Tessavel.html"))});
        QCOMPARE(r.genres(), QList<dialogues::Genre>{dialogues::Genre::Information});
    }

    // With the desktop's own opener: xdg-open gets the help's path as its one
    // argument, whatever the program's folder is called, and its exit status
    // says whether the help opened. While it runs, the window goes on; its
    // failure, even a late one, brings the message. Without xdg-open, Qt's
    // desktop services are asked (and refuse on the offscreen platform).
    void aide_par_xdg_open_data()
    {
        QTest::addColumn<bool>("touche_F1");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("attendre");
        QTest::newRow("ouverte") << false << 0 << false;
        QTest::newRow("ouverte par F1") << true << 0 << false;
        QTest::newRow("aucune application (3)") << false << 3 << false;
        QTest::newRow("aucune application (4) par F1") << true << 4 << false;
        QTest::newRow("échec tardif") << false << 4 << true;
        QTest::newRow("ouverte tardivement") << true << 0 << true;
        QTest::newRow("sans xdg-open") << false << -1 << false;
    }
    void aide_par_xdg_open()
    {
        QFETCH(bool, touche_F1);
        QFETCH(int, code);
        QFETCH(bool, attendre);
        if (code < 0 && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Only the offscreen platform's desktop services surely refuse.");
        DossierTest d(QStringLiteral("Le dossier d'un \"essai\""));
        d.ecrire("Tessavel.html", "<html></html>");
        const QString aide = d.chemin("Tessavel.html");
        TForm1 f;
        f.show();
        FauxXdgOpen xdg_open(code, attendre);
        RepondeurScripte r;
        if (code != 0)
            r.ok();
        if (code < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openDocument")));
        if (touche_F1)
            QTest::keyClick(&f, Qt::Key_F1);
        else
            f.commandes().aide->trigger();
        if (attendre) {
            // The command has returned while xdg-open still runs, and the
            // window's events go on (QTRY runs them).
            QCOMPARE(ouvertures_en_cours(), 1);
            QTRY_COMPARE(xdg_open.arguments(), QStringList{aide});
            QCOMPARE(ouvertures_en_cours(), 1);
            QVERIFY(r.textes().isEmpty());
            xdg_open.reprendre();
        }
        QTRY_COMPARE(ouvertures_en_cours(), 0);
        if (code >= 0)
            QCOMPARE(xdg_open.arguments(), QStringList{aide});
        QCOMPARE(r.textes(), code == 0 ? QStringList() : QStringList{message_aide_non_ouverte(aide)});
    }

    // The window that asked is gone when xdg-open fails: no message, and
    // xdg-open was left to end by itself.
    void aide_echouee_apres_la_fenetre()
    {
        DossierTest d;
        d.ecrire("Tessavel.html", "<html></html>");
        FauxXdgOpen xdg_open(4, true);
        RepondeurScripte r;  // no message
        {
            TForm1 f;
            f.commandes().aide->trigger();
            QTRY_VERIFY(!xdg_open.arguments().isEmpty());
        }
        xdg_open.reprendre();
        QTRY_VERIFY(xdg_open.a_repris());
        QTRY_COMPARE(ouvertures_en_cours(), 0);
    }

    // The shipped help has one section per menu of the main window, in the
    // order of its menu bar, and each section names every item of its menu
    // (submenus included) as the menu shows it.
    void aide_livree_suit_les_menus()
    {
        QFile f(dossier_sources() + "/aide/Tessavel.html");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        static const QRegularExpression titre(QStringLiteral("<h2>(.*?)</h2>"));
        static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
        QStringList titres;
        QHash<QString, QString> sections;
        for (auto it = titre.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype fin = html.indexOf(QStringLiteral("<h2>"), m.capturedEnd());
            QString texte = html.mid(m.capturedEnd(), fin < 0 ? -1 : fin - m.capturedEnd());
            texte.remove(balise);
            titres << m.captured(1);
            sections.insert(m.captured(1), texte.simplified());
        }

        DossierTest d;
        TForm1 fenetre;
        QStringList menus;
        for (QAction* a : fenetre.menuBar()->actions())
            if (!a->isSeparator())
                menus << a->text();
        QCOMPARE(titres, menus);

        for (QAction* a : fenetre.menuBar()->actions()) {
            QList<QAction*> items = a->menu() ? a->menu()->actions() : QList<QAction*>{};
            while (!items.isEmpty()) {
                QAction* item = items.takeFirst();
                if (item->menu())
                    items << item->menu()->actions();
                if (item->isSeparator() || item->text().isEmpty())  // the exam items come from the template
                    continue;
                QVERIFY2(sections.value(a->text()).contains(QStringLiteral("« ") + item->text() + QStringLiteral(" »")),
                         qPrintable(a->text() + QStringLiteral(" : ") + item->text()));
            }
        }
    }
};

QTEST_MAIN(TestAPropos)
#include "tst_Apropos.moc"
