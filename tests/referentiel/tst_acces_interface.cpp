// The password prompt: emptied and focused on every show, "OK" does nothing,
// "Annuler" closes, fixed size frame included.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "referentiel/acces_interface.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "ui/noms_pages.h"

// Tests the password prompt TForm50 directly and through afficher_acces_interface. invite types
// into the password field and checks that Button1 leaves the window open with its text. It checks
// that hiding and showing the window empties the field and focuses it again. It checks the fixed
// outer size and that Button2 closes the window as rejected. The second test has a scripted
// responder record the modal dialog's object name, then compares it with the page name.
class TestAccesInterface : public QObject {
    Q_OBJECT

private slots:
    void invite()
    {
        TForm50 f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Accès à l'interface"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* edit = f.findChild<QLineEdit*>("Edit1");
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(f.focusWidget(), edit);
        taper(edit, QStringLiteral("secret"));
        QCOMPARE(edit->text(), QStringLiteral("secret"));
        QTest::mouseClick(f.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(f.isVisible());
        QCOMPARE(edit->text(), QStringLiteral("secret"));
        f.hide();
        f.show();
        QCOMPARE(edit->text(), QString());
        QCOMPARE(f.focusWidget(), edit);
        // Frame included, as the program's other fixed windows.
        QCOMPARE(f.frameGeometry().size(), QSize(250, 133));
        // The frame size must survive both a resize request and a move, so each is followed by the
        // same check.
        f.resize(600, 400);
        QCOMPARE(f.frameGeometry().size(), QSize(250, 133));
        f.move(f.pos() + QPoint(10, 10));
        QCOMPARE(f.frameGeometry().size(), QSize(250, 133));
        // Everything fits in the smaller client area.
        for (QWidget* w : f.findChildren<QWidget*>())
            QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QTest::mouseClick(f.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void affichee_par_sa_fonction()
    {
        TForm50 f;
        RepondeurScripte r;
        QString nom;
        r.modal([&](QDialog* d) {
            nom = d->objectName();
            return 0;
        });
        afficher_acces_interface();
        QCOMPARE(nom, QString(noms_pages::TForm50));
    }
};

QTEST_MAIN(TestAccesInterface)
#include "tst_acces_interface.moc"
