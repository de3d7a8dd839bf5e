/*
 * Builds the rotations page: three class-year boxes, each with two semester boxes holding a
 * single-selection list and "+", "-" and "Voir" buttons bound to a semester number 1..6. The lists
 * are rebuilt from the record on every show and whenever the editor signals a stored rotation. "+"
 * and "Voir" set the shared variables classe_courante, rotation_editee and semestre_rotation, then
 * hand the screen to Form23, which reads them when shown. "-" deletes after a confirmation and
 * refreshes.
 */
#include "tp/rotation_TP.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"
#include "ui/splitter_panel.h"
#include "core/tp/operations_rotations.h"
#include "tp/saisir_rotation.h"

TForm22* Form22 = nullptr;

namespace {

constexpr std::uint32_t COULEUR_FOND_ROTATIONS = 0xFFCECE;

const char* const TITRES_CLASSES[NB_CLASSES] = {" Classe de seconde ", " Classe de première ", " Classe de terminale "};

}  // namespace

TForm22::TForm22()
{
    // Set unconditionally, so the global points at the latest page built.
    Form22 = this;
    setObjectName(noms_pages::TForm22);
    setWindowTitle(QStringLiteral("Rotations des TP"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(352, 632);

    QFont police_signe = font();
    police_signe.setPixelSize(16);
    police_signe.setBold(true);

    // c runs 1..3; each box sits 208 pixels below the previous one (y 8, 216, 424), so with height
    // 200 they fill the 632-pixel fixed height.
    for (int c = 1; c <= NB_CLASSES; ++c) {
        auto* classe = new TMonGroupBox(QString::fromUtf8(TITRES_CLASSES[c - 1]), this);
        classe->setObjectName(QStringLiteral("MonGroupBox%1").arg(c));
        classe->setGeometry(8, 8 + (c - 1) * 208, 336, 200);
        QFont gras = font();
        gras.setBold(true);
        classe->setFont(gras);
        QPalette bleu = classe->palette();
        bleu.setColor(QPalette::WindowText, Qt::blue);
        classe->setPalette(bleu);

        for (int k = 0; k < 2; ++k) {
            // Semester number: the first class gives 1 and 2, the last gives 5 and 6; it indexes
            // listes_ and numbers the widgets.
            const int s = 2 * (c - 1) + k + 1;
            auto* semestre = new QGroupBox(QStringLiteral(" Semestre %1 ").arg(k + 1), classe);
            semestre->setObjectName(QStringLiteral("GroupBox%1").arg(s));
            semestre->setGeometry(6 + k * 164, 22, 160, 170);
            // The semester boxes and their content keep the page's font and colours.
            QFont normale = font();
            normale.setBold(false);
            semestre->setFont(normale);
            QPalette noir = semestre->palette();
            noir.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
            semestre->setPalette(noir);

            auto* l = new QListWidget(semestre);
            l->setObjectName(QStringLiteral("ListBox%1").arg(s));
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            // As wide as the box allows, so that a 20-character name shows whole;
            // the three buttons in a row under it.
            l->setGeometry(6, 22, 148, 104);
            listes_[s] = l;

            auto* plus = new QPushButton(QStringLiteral("+"), semestre);
            // Three buttons per semester: semester 4 gets Button10, Button11 and Button12.
            plus->setObjectName(QStringLiteral("Button%1").arg(3 * (s - 1) + 1));
            plus->setFont(police_signe);
            plus->setGeometry(6, 132, 44, 30);
            auto* moins = new QPushButton(QStringLiteral("-"), semestre);
            moins->setObjectName(QStringLiteral("Button%1").arg(3 * (s - 1) + 2));
            moins->setFont(police_signe);
            moins->setGeometry(56, 132, 44, 30);
            auto* voir = new QPushButton(QStringLiteral("Voir"), semestre);
            voir->setObjectName(QStringLiteral("Button%1").arg(3 * (s - 1) + 3));
            voir->setGeometry(106, 132, 48, 30);

            // s is captured by value, so each button acts on its own semester.
            connect(plus, &QPushButton::clicked, this, [this, s] { ajouter_rotation(s); });
            connect(moins, &QPushButton::clicked, this, [this, s] { supprimer_rotation(s); });
            connect(voir, &QPushButton::clicked, this, [this, s] { voir_rotation(s); });
        }
    }

    // Without the main window or its rotations action, the menu connection is skipped.
    if (Form1)
        if (QAction* a = Form1->commandes().rotations)
            connect(a, &QAction::triggered, this, &TForm22::commande_menu);
    // A rotation stored by the editor rebuilds the six lists, even while this page is hidden.
    connect(&notifications_rotation(), &NotificationsRotation::rotation_enregistree, this,
            &TForm22::remplir_listes_rotations);
    enregistrer_page(this);
}

void TForm22::commande_menu()
{
    afficher_seul(this);
}

void TForm22::remplir_listes_rotations()
{
    // The :: prefix calls the free function that fills listes, not this method; its entries are
    // indexed by semester 1..NB_SEMESTRES.
    listes_rotations listes;
    ::remplir_listes_rotations(listes);
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        QListWidget* l = listes_[s];
        l->clear();
        for (const rotation_listee& r : listes[s]) {
            auto* item = new QListWidgetItem(r.nom, l);
            // The record number rides on the item, so "-" and "Voir" find the rotation without a
            // lookup by name.
            item->setData(role_numero_rotation, r.numero);
        }
    }
}

bool TForm22::preparer_classe(int s)
{
    // classe_courante stays set even when the check below fails.
    classe_courante = classe_du_semestre(s);
    if (classe_a_des_eleves(classe_courante))
        return true;
    dialogues::information(QStringLiteral("Pas d'élèves pour ce semestre."), this);
    afficher_seul(Form1);
    return false;
}

void TForm22::ajouter_rotation(int s)
{
    if (!preparer_classe(s))
        return;
    const int r = premiere_rotation_libre(s);
    // A result of 0 means no rotation is opened.
    if (r == 0)
        return;
    // The editor reads both values when it is shown, so they must be set before afficher_seul.
    rotation_editee = r;
    semestre_rotation = s;
    afficher_seul(Form23);
}

void TForm22::voir_rotation(int s)
{
    // The student check comes first, so with no students the message appears even when nothing is
    // selected.
    if (!preparer_classe(s))
        return;
    semestre_rotation = s;
    const QListWidgetItem* item = listes_[s]->currentItem();
    // A current item can remain after its selection is cleared, hence the isSelected test.
    if (!item || !item->isSelected())
        return;
    rotation_editee = item->data(role_numero_rotation).toInt();
    afficher_seul(Form23);
}

void TForm22::supprimer_rotation(int s)
{
    // Unlike "+" and "Voir", deletion does not check the class for students.
    const QListWidgetItem* item = listes_[s]->currentItem();
    if (!item || !item->isSelected())
        return;
    if (!dialogues::question(QStringLiteral("Etes vous sûr de vouloir supprimer la rotation ?"), this))
        return;
    ::supprimer_rotation(s, item->data(role_numero_rotation).toInt());
    remplir_listes_rotations();
}

void TForm22::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Rebuilding on every show keeps the lists in step with changes made while the page was
    // hidden.
    remplir_listes_rotations();
}

void TForm22::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_ROTATIONS));
}

void TForm22::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Closing the window does not end the program; the main window is shown instead.
    afficher_seul(Form1);
}
