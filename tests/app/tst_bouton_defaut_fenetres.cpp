// Return and Enter on every window of the program that draws a default button,
// dialog or not: from the window's first focus widget, a combo box or a
// one-line field they press the default button; in a multi-line field they
// break the line and press nothing; on another push button with the focus they
// press that button.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"

namespace {

// The program's windows, as created at start-up, registered or not: top-level
// widgets without a parent (a combo box's popup has one), by name.
QList<QWidget*> fenetres()
{
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            liste << w;
    std::sort(liste.begin(), liste.end(),
              [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    return liste;
}

// The default button the shown window draws, or nullptr.
QPushButton* bouton_defaut(const QWidget* fenetre)
{
    for (QPushButton* b : fenetre->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible())
            return b;
    return nullptr;
}

// A window may draw a default button: one of its buttons is the default, or
// becomes it when the dialog shows.
bool peut_avoir_un_defaut(const QWidget* fenetre)
{
    const QList<QPushButton*> boutons = fenetre->findChildren<QPushButton*>();
    return std::any_of(boutons.begin(), boutons.end(),
                       [](const QPushButton* b) { return b->isDefault() || b->autoDefault(); });
}

bool accessible(const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

// What Return does with the focus on a widget.
enum class Effet {
    Defaut,    // presses the default button
    LuiMeme,   // presses the focused push button
    Ligne,     // breaks the line of the multi-line field
};

// A field of one line: a line edit of its own (not a combo box's or a spin
// box's), or a memo that takes one line.
bool une_ligne(const QWidget* w)
{
    if (qobject_cast<const MemoUneLigne*>(w))
        return true;
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget())
        && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

bool plusieurs_lignes(const QWidget* w)
{
    if (qobject_cast<const MemoUneLigne*>(w))
        return false;
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return !m->isReadOnly();
    if (const auto* m = qobject_cast<const QTextEdit*>(w))
        return !m->isReadOnly();
    return false;
}

// The widgets of the shown window where the key is tried, each with what it
// must do there: its first focus widget, every combo box, field and other
// push button it shows.
QList<std::pair<QWidget*, Effet>> champs_essayes(QWidget* fenetre, const QPushButton* defaut)
{
    QList<std::pair<QWidget*, Effet>> champs;
    auto ajouter = [&champs](QWidget* w, Effet e) {
        if (std::none_of(champs.begin(), champs.end(), [w](const auto& c) { return c.first == w; }))
            champs.append({w, e});
    };
    QWidget* premier = fenetre->focusWidget();
    QList<QWidget*> candidats = fenetre->findChildren<QWidget*>();
    if (premier)
        candidats.prepend(premier);
    for (QWidget* w : candidats) {
        if (!accessible(w) || w == defaut)
            continue;
        if (qobject_cast<QPushButton*>(w))
            ajouter(w, Effet::LuiMeme);
        else if (plusieurs_lignes(w))
            ajouter(w, Effet::Ligne);
        else if (w == premier || qobject_cast<QComboBox*>(w) || une_ligne(w))
            ajouter(w, Effet::Defaut);
    }
    return champs;
}

QString nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

struct Cas {
    QPointer<QWidget> fenetre;
    QPointer<QPushButton> defaut;  // the default button the window shows with
    QPointer<QWidget> champ;
    Effet effet;
};

}  // namespace

class TestBoutonDefautFenetres : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    QStringList fenetres_a_defaut;
    QList<Cas> cas;

private slots:
    // Each window that may draw a default button is shown once, as the program
    // shows it, to see whether it does and what it holds. The sweep only
    // checks which button a key presses: what each button then does is tested
    // with its page, so here its clicks lead nowhere.
    void initTestCase()
    {
        dossier = demarrer_programme();
        RepondeurScripte r;
        for (QWidget* f : fenetres()) {
            if (!peut_avoir_un_defaut(f))
                continue;
            f->show();
            QCoreApplication::processEvents();
            if (QPushButton* defaut = bouton_defaut(f)) {
                fenetres_a_defaut << f->objectName() + QStringLiteral(" « ") + defaut->text() + QStringLiteral(" »");
                for (const auto& [champ, effet] : champs_essayes(f, defaut))
                    cas.append({f, defaut, champ, effet});
                for (QPushButton* b : f->findChildren<QPushButton*>())
                    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            }
            f->hide();
        }
    }
    void cleanupTestCase()
    {
        detruire_fenetres();
        dossier.reset();
    }

    // The sweep misses none of them: the class choosers, and the dialogs whose
    // default button is set or chosen by the dialog when it shows.
    void fenetres_a_bouton_par_defaut()
    {
        QStringList trouvees = fenetres_a_defaut;
        trouvees.sort();
        QStringList attendues = {
            "TForm11 « OK »",          "TForm12 « OK »",
            "TForm19 « Associer la compétence »", "TForm24 « OK »",
            "TForm29 « OK »",          "TForm30 « Associer l'activité »",
            "TForm32 « OK »",          "TForm35 « OK »",
            "TForm39 « OK »",          "TForm49 « Associer la compétence »",
            "TForm50 « OK »",          "TForm63 « Associer la compétence »",
            "TForm66 « Tout ouvrir »", "TForm67 « Tout ouvrir »",
            "TForm69 « OK »",          "Tfiche_savoirs « Associer le savoir »",
        };
        attendues.sort();
        QCOMPARE(trouvees, attendues);
    }

    void entree_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        for (int i = 0; i < cas.size(); ++i) {
            const QString ou = nom(cas[i].fenetre) + u' ' + nom(cas[i].champ);
            QTest::addRow("%s, Entrée", qPrintable(ou)) << i << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, Entrée du pavé", qPrintable(ou)) << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void entree()
    {
        QFETCH(int, indice);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        const Cas& c = cas[indice];
        QVERIFY(c.fenetre && c.defaut && c.champ);
        c.fenetre->show();
        QCoreApplication::processEvents();
        c.champ->setFocus();
        QCOMPARE(c.fenetre->focusWidget(), c.champ.data());
        QSignalSpy clics_defaut(c.defaut.data(), &QAbstractButton::clicked);
        auto* bouton = qobject_cast<QPushButton*>(c.champ.data());
        std::unique_ptr<QSignalSpy> clics_bouton;
        if (bouton)
            clics_bouton = std::make_unique<QSignalSpy>(bouton, &QAbstractButton::clicked);
        auto* memo = qobject_cast<QPlainTextEdit*>(c.champ.data());
        auto* riche = qobject_cast<QTextEdit*>(c.champ.data());
        const int blocs = memo ? memo->blockCount() : riche ? riche->document()->blockCount() : 0;

        touche_fenetre(c.fenetre, touche, Qt::KeyboardModifiers(modificateurs));

        QCOMPARE(clics_defaut.count(), c.effet == Effet::Defaut ? 1 : 0);
        if (bouton)
            QCOMPARE(clics_bouton->count(), 1);
        if (c.effet == Effet::Ligne)
            QCOMPARE(memo ? memo->blockCount() : riche->document()->blockCount(), blocs + 1);
        c.fenetre->hide();
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestBoutonDefautFenetres)
#include "tst_bouton_defaut_fenetres.moc"
