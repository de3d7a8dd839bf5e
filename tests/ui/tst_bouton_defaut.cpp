// The default button of a window that is not a dialog: Return and Enter that
// the focused widget leaves unused press it, as in a dialog; a multi-line field
// and a grid cell being edited keep the key, another push button with the
// focus is pressed itself, a hidden or disabled default button is not pressed.
// And the calendar's Return goes on to its dialog's default button once the
// calendar has taken its date.
#include <QtTest>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/pages_test.h"
#include "ui/bouton_defaut.h"
#include "ui/grille_texte.h"

namespace {

// A page as the class choosers are: a top-level widget, not a dialog, with
// one field of each kind, "OK" its default button and "Annuler".
struct Page {
    QWidget fenetre;
    QLineEdit* ligne = new QLineEdit(&fenetre);
    QComboBox* liste = new QComboBox(&fenetre);
    QPlainTextEdit* memo = new QPlainTextEdit(&fenetre);
    GrilleTexte* grille = new GrilleTexte(&fenetre);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &fenetre);
    QPushButton* annuler = new QPushButton(QStringLiteral("Annuler"), &fenetre);
    QSignalSpy clics_ok{ok, &QAbstractButton::clicked};
    QSignalSpy clics_annuler{annuler, &QAbstractButton::clicked};

    Page()
    {
        liste->addItems({QStringLiteral("Seconde"), QStringLiteral("Première")});
        grille->definir_nombre_colonnes(3);
        grille->definir_nombre_lignes(3);
        grille->definir_colonnes_fixes(1);
        grille->definir_lignes_fixes(1);
        grille->definir_edition(true);
        auto* disposition = new QVBoxLayout(&fenetre);
        for (QWidget* w : std::initializer_list<QWidget*>{ligne, liste, memo, grille, ok, annuler})
            disposition->addWidget(w);
        bouton_par_defaut(ok);
        fenetre.show();
    }

    // Puts the focus where the row says: the window's own widgets by name,
    // "grille" the grid with a cell being edited.
    QWidget* focus(const QString& champ)
    {
        if (champ == QLatin1String("grille")) {
            grille->setFocus();
            if (!grille->definir_cellule_courante(1, 1) || !grille->ouvrir_editeur())
                return nullptr;
            return grille;
        }
        QWidget* w = champ == QLatin1String("ligne")     ? static_cast<QWidget*>(ligne)
                     : champ == QLatin1String("liste")   ? static_cast<QWidget*>(liste)
                     : champ == QLatin1String("memo")    ? static_cast<QWidget*>(memo)
                     : champ == QLatin1String("annuler") ? static_cast<QWidget*>(annuler)
                                                         : static_cast<QWidget*>(ok);
        w->setFocus();
        return w;
    }
};

}  // namespace

class TestBoutonDefaut : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales(); }

    void touches_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("ok");       // clicks of the default button
        QTest::addColumn<int>("annuler");  // clicks of the other button
        const struct {
            const char* nom;
            int touche;
            Qt::KeyboardModifiers modificateurs;
        } touches[] = {
            {"Entrée", Qt::Key_Return, Qt::NoModifier},
            {"Entrée du pavé", Qt::Key_Enter, Qt::KeypadModifier},
        };
        for (const auto& t : touches) {
            auto ligne = [&t](const char* champ, int ok, int annuler) {
                QTest::addRow("%s, %s", champ, t.nom) << champ << t.touche << int(t.modificateurs) << ok << annuler;
            };
            ligne("ligne", 1, 0);
            ligne("liste", 1, 0);
            ligne("ok", 1, 0);
            ligne("annuler", 0, 1);
            ligne("memo", 0, 0);
            ligne("grille", 0, 0);
        }
        // As in a dialog: Return with a modifier is not the default button's.
        QTest::newRow("ligne, Maj+Entrée") << "ligne" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0 << 0;
    }
    void touches()
    {
        QFETCH(QString, champ);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(int, ok);
        QFETCH(int, annuler);
        Page p;
        QWidget* w = p.focus(champ);
        QVERIFY(w);
        QCOMPARE(p.fenetre.focusWidget(), w);
        p.memo->setPlainText(QStringLiteral("ligne"));
        p.memo->moveCursor(QTextCursor::End);

        touche_fenetre(&p.fenetre, touche, Qt::KeyboardModifiers(modificateurs));

        QCOMPARE(p.clics_ok.count(), ok);
        QCOMPARE(p.clics_annuler.count(), annuler);
        // The multi-line field took the key: a line break.
        QCOMPARE(p.memo->toPlainText(), champ == QLatin1String("memo") ? QStringLiteral("ligne\n") : "ligne");
        // The cell being edited took it: its edit ends.
        if (champ == QLatin1String("grille"))
            QVERIFY(!p.grille->edition_en_cours());
    }

    // A default button hidden or disabled is not pressed, nor is any other.
    void defaut_hors_d_atteinte_data()
    {
        QTest::addColumn<bool>("cache");
        QTest::newRow("caché") << true;
        QTest::newRow("grisé") << false;
    }
    void defaut_hors_d_atteinte()
    {
        QFETCH(bool, cache);
        Page p;
        if (cache)
            p.ok->hide();
        else
            p.ok->setEnabled(false);
        p.focus(QStringLiteral("ligne"));
        touche_fenetre(&p.fenetre, Qt::Key_Return);
        QCOMPARE(p.clics_ok.count(), 0);
        QCOMPARE(p.clics_annuler.count(), 0);
    }

    // Return on the calendar of a dialog: the date it shows, or the one being
    // typed in it (the day, here), is the one "OK" finds when the key presses it.
    void calendrier_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("jour");
        QTest::newRow("date montrée") << "" << 10;
        QTest::newRow("date tapée") << "15" << 15;
    }
    void calendrier()
    {
        QFETCH(QString, tape);
        QFETCH(int, jour);
        QDialog d;
        auto* calendrier = new QCalendarWidget(&d);
        calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
        calendrier->setSelectedDate(QDate(2024, 3, 10));
        entree_calendrier_vers_fenetre(calendrier);
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setDefault(true);
        auto* disposition = new QVBoxLayout(&d);
        disposition->addWidget(calendrier);
        disposition->addWidget(ok);
        QList<QDate> dates;
        connect(ok, &QPushButton::clicked, &d, [&] { dates << calendrier->selectedDate(); });
        d.show();
        calendrier->setFocus();
        QCOMPARE(d.focusWidget(), calendrier->focusProxy());
        for (const QChar c : tape)
            touche_fenetre(&d, Qt::Key_0 + c.digitValue());
        touche_fenetre(&d, Qt::Key_Return);
        QCOMPARE(calendrier->selectedDate().day(), jour);
        QCOMPARE(dates, QList<QDate>{calendrier->selectedDate()});
    }
};

QTEST_MAIN(TestBoutonDefaut)
#include "tst_bouton_defaut.moc"
