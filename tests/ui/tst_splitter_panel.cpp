// The splitter bar: its rules, a drag from press to release, the veto, Escape,
// its controls.
#include <QtTest>

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "ui/splitter_panel.h"

namespace {

// Sends a synthetic mouse event straight to the widget with `sendEvent`, so it is handled at once
// and needs no event loop. `bouton` is the button that changed and `enfonces` the buttons held
// after the event. A move therefore passes NoButton with LeftButton held, and a release passes
// LeftButton with nothing held.
void souris(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton bouton, Qt::MouseButtons enfonces)
{
    // The global position is mapped from the local one, so code that reads either coordinate sees
    // the same point.
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)), bouton, enfonces, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses the bar, moves the mouse by `distance` along the bar's axis, then
// (unless `echap`, which presses Escape on `cible_touche` instead) releases it.
void tirer(TSplitterPanel* barre, int distance, bool echap = false, QWidget* cible_touche = nullptr)
{
    // (2, 1) lies inside the bar at its default thickness of 3, so the press lands on the bar.
    const QPoint depart(2, 1);
    // A horizontal bar is dragged along y and a vertical one along x: distance 50 on a horizontal
    // bar gives the arrival point (2, 51).
    const QPoint arrivee = barre->horizontale() ? depart + QPoint(0, distance) : depart + QPoint(distance, 0);
    souris(barre, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(barre, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    // Escape comes after the move and before the release, so it cancels a drag that is still being
    // tracked.
    if (echap)
        QTest::keyClick(cible_touche ? cible_touche : barre, Qt::Key_Escape);
    souris(barre, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

class TestSplitterPanel : public QObject {
    Q_OBJECT

private slots:
    void creation()
    {
        TSplitterPanel barre;
        // A bar without a parent starts at 185 × 3, with both limits at 20, no side and neither
        // control.
        QCOMPARE(barre.size(), QSize(185, 3));
        QCOMPARE(barre.TopLeftLimit(), 20);
        QCOMPARE(barre.BottomRightLimit(), 20);
        QCOMPARE(barre.Align(), TAlign::alNone);
        QVERIFY(!barre.ControlFirst() && !barre.ControlSecond());
        // One offset sets both limits at once.
        barre.setLimitOffset(7);
        QCOMPARE(barre.TopLeftLimit(), 7);
        QCOMPARE(barre.BottomRightLimit(), 7);

        QWidget parent;
        auto* b = new TSplitterPanel(&parent);
        // Once the bar has a side, its thickness runs across that side. A left bar is 3 wide and
        // gets the horizontal split cursor; a top bar is 3 high and gets the vertical one.
        b->setAlign(TAlign::alLeft);
        QCOMPARE(b->width(), 3);
        QCOMPARE(b->cursor().shape(), Qt::SplitHCursor);
        b->setAlign(TAlign::alTop);
        QCOMPARE(b->height(), 3);
        QCOMPARE(b->cursor().shape(), Qt::SplitVCursor);
        b->setEpaisseur(4);
        QCOMPARE(b->epaisseur(), 4);
        // The side just set is read back from the bar itself.
        QCOMPARE(alignement_de(b), TAlign::alTop);
    }

    void limites_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("attendue");
        // Parent 400, bar 3, limits 20: the bar stays within [20, 377].
        QTest::newRow("libre") << 150 << 150;
        QTest::newRow("au-dessus") << -100 << 20;
        QTest::newRow("sur la limite haute") << 20 << 20;
        QTest::newRow("sur la limite basse") << 377 << 377;
        // The lower bound is 400 − 3 − 20 = 377, so 500 stops there.
        QTest::newRow("au-dela du bas") << 500 << 377;
    }

    void limites()
    {
        QFETCH(int, position);
        QFETCH(int, attendue);
        // Arguments as in the data comment: position, bar thickness, parent extent, top-left
        // limit, bottom-right limit.
        QCOMPARE(position_barre_limitee(position, 3, 400, 20, 20), attendue);
    }

    void regles_diverses()
    {
        // The size rule: at least 1, never the parent's whole extent.
        QCOMPARE(taille_apres_deplacement(100, 50, 400), 150);
        // 30 − 60 = −30, which is raised to the minimum of 1.
        QCOMPARE(taille_apres_deplacement(30, -60, 400), 1);
        // 100 + 300 = 400, the parent's whole extent, which is lowered to 397.
        QCOMPARE(taille_apres_deplacement(100, 300, 400), 397);
        // A parent too small for both limits keeps the top-left one.
        QCOMPARE(position_barre_limitee(10, 3, 30, 20, 20), 20);
        // The drag line is the bar's thickness minus 2, but never under 2: 3 gives 2, 4 gives 2, 8
        // gives 6.
        QCOMPARE(epaisseur_ligne(3), 2);
        QCOMPARE(epaisseur_ligne(4), 2);
        QCOMPARE(epaisseur_ligne(8), 6);
    }

    void controle_choisi_data()
    {
        using O = std::optional<TAlign>;
        QTest::addColumn<O>("premier");
        QTest::addColumn<O>("second");
        // The resized dimension follows from the two controls' alignments: a first control on top
        // resizes its height, a second control at the bottom resizes its height, and left or right
        // alignments resize widths. Two top controls, no controls or alNone on both give `aucune`.
        // An empty optional stands for a control that is not set.
        QTest::addColumn<redimension>("attendu");
        QTest::newRow("premier en haut seul") << O(TAlign::alTop) << O() << redimension::hauteur_premier;
        QTest::newRow("premier en haut, second remplit")
            << O(TAlign::alTop) << O(TAlign::alClient) << redimension::hauteur_premier;
        QTest::newRow("premier en haut, second en haut") << O(TAlign::alTop) << O(TAlign::alTop) << redimension::aucune;
        QTest::newRow("second en bas, premier remplit")
            << O(TAlign::alClient) << O(TAlign::alBottom) << redimension::hauteur_second;
        QTest::newRow("second en bas seul") << O() << O(TAlign::alBottom) << redimension::hauteur_second;
        QTest::newRow("premier a gauche") << O(TAlign::alLeft) << O(TAlign::alClient) << redimension::largeur_premier;
        QTest::newRow("second a droite") << O(TAlign::alClient) << O(TAlign::alRight) << redimension::largeur_second;
        QTest::newRow("aucun") << O() << O() << redimension::aucune;
        QTest::newRow("sans alignement") << O(TAlign::alNone) << O(TAlign::alNone) << redimension::aucune;
    }

    void controle_choisi()
    {
        using O = std::optional<TAlign>;
        QFETCH(O, premier);
        QFETCH(O, second);
        QFETCH(redimension, attendu);
        QCOMPARE(controle_redimensionne(premier, second), attendu);
    }

    // A whole drag with the mouse: press, move, release (or Escape), on a
    // parent of 300 × 400 with a bar 3 thick.
    void deplacement_data()
    {
        QTest::addColumn<TAlign>("cote");        // the bar's side
        QTest::addColumn<TAlign>("alignement");  // the controlled widget's
        QTest::addColumn<bool>("second");        // the widget is ControlSecond
        QTest::addColumn<int>("debut");          // its top (or left)
        QTest::addColumn<int>("taille");         // its height (or width)
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("veto");
        QTest::addColumn<bool>("echap");
        QTest::addColumn<int>("attendue");
        QTest::addColumn<int>("ligne");  // where the line stood when released

        const TAlign H = TAlign::alTop, B = TAlign::alBottom, G = TAlign::alLeft;
        QTest::newRow("haut +50") << H << H << false << 0 << 100 << 50 << false << false << 150 << 150;
        QTest::newRow("haut -200") << H << H << false << 0 << 100 << -200 << false << false << 20 << 20;
        QTest::newRow("haut +400") << H << H << false << 0 << 100 << 400 << false << false << 377 << 377;
        // The control sits at y 50 with height 30, so the bar is at 80. The line would go to −20
        // and is held at 20. The control's height would become 20 − 50 = −30 and is raised to 1.
        QTest::newRow("haut a 50, -100") << H << H << false << 50 << 30 << -100 << false << false << 1 << 20;
        // The bar is at 300 − 3 = 297 and the line goes to 327. The control below it shrinks by
        // 30, from 100 to 70.
        QTest::newRow("second en bas +30") << B << B << true << 300 << 100 << 30 << false << false << 70 << 327;
        QTest::newRow("gauche +50") << G << G << false << 0 << 100 << 50 << false << false << 150 << 150;
        // The parent is 300 wide, so the line stops at 300 − 3 − 20 = 277 and the control's width
        // becomes 277.
        QTest::newRow("gauche +400") << G << G << false << 0 << 100 << 400 << false << false << 277 << 277;
        // With a veto or Escape the line still moves to 150, but the control keeps its height of
        // 100.
        QTest::newRow("veto") << H << H << false << 0 << 100 << 50 << true << false << 100 << 150;
        QTest::newRow("Echap") << H << H << false << 0 << 100 << 50 << false << true << 100 << 150;
    }

    void deplacement()
    {
        QFETCH(TAlign, cote);
        QFETCH(TAlign, alignement);
        QFETCH(bool, second);
        QFETCH(int, debut);
        QFETCH(int, taille);
        QFETCH(int, distance);
        QFETCH(bool, veto);
        QFETCH(bool, echap);
        QFETCH(int, attendue);
        QFETCH(int, ligne);

        QWidget parent;
        parent.resize(300, 400);
        auto* controle = new QWidget(&parent);
        auto* autre = new QWidget(&parent);
        auto* barre = new TSplitterPanel(&parent);
        definir_alignement(controle, alignement);
        const bool horizontale = cote == TAlign::alTop || cote == TAlign::alBottom;
        // The bar stands against the control: after it on a top or left bar,
        // before it on a bottom one.
        const int position_barre = cote == TAlign::alBottom ? debut - 3 : debut + taille;
        if (horizontale) {
            controle->setGeometry(0, debut, 300, taille);
            barre->setGeometry(0, position_barre, 300, 3);
        } else {
            controle->setGeometry(debut, 0, taille, 400);
            barre->setGeometry(position_barre, 0, 3, 400);
        }
        // `autre` receives the Escape key, so cancelling must not depend on the bar itself getting
        // the key.
        autre->setGeometry(0, 0, 1, 1);
        if (second)
            barre->setControlSecond(controle);
        else
            barre->setControlFirst(controle);
        barre->setAlign(cote);
        // Setting one control leaves the other empty, and the setAlign call after it does not
        // replace it.
        QCOMPARE(second ? barre->ControlSecond() : barre->ControlFirst(), controle);
        QVERIFY(!(second ? barre->ControlFirst() : barre->ControlSecond()));
        parent.show();

        int demandes = 0, changements = 0;
        QList<QPoint> positions;
        // A handler can refuse each proposed line position by clearing the bool it receives by
        // reference. `positions` records every proposal.
        connect(barre, &TSplitterPanel::OnPosChanging, this, [&](TSplitterPanel* s, int x, int y, bool& autorise) {
            QCOMPARE(s, barre);
            ++demandes;
            positions << QPoint(x, y);
            if (veto)
                autorise = false;
        });
        connect(barre, &TSplitterPanel::OnPosChanged, this, [&](TSplitterPanel* s) {
            QCOMPARE(s, barre);
            ++changements;
        });

        const QPoint depart(2, 1);
        const QPoint arrivee = horizontale ? depart + QPoint(0, distance) : depart + QPoint(distance, 0);
        souris(barre, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
        // The press alone starts tracking and shows the line.
        QVERIFY(barre->en_suivi());
        QVERIFY(barre->ligne() && barre->ligne()->isVisible());
        souris(barre, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
        // The line follows the mouse within the limits.
        QCOMPARE(barre->position_ligne(), ligne);
        const QRect r = barre->ligne()->geometry();
        // The line's thickness across the axis is epaisseur_ligne(3) = 2.
        QCOMPARE(horizontale ? r.height() : r.width(), 2);
        // During a veto the cursor turns to ForbiddenCursor while the mouse is still held.
        QCOMPARE(barre->cursor().shape(),
                 veto ? Qt::ForbiddenCursor : (horizontale ? Qt::SplitVCursor : Qt::SplitHCursor));
        if (echap)
            QTest::keyClick(autre, Qt::Key_Escape);
        souris(barre, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);

        // Both a release and a cancelled drag end tracking and hide the line.
        QVERIFY(!barre->en_suivi());
        QVERIFY(!barre->ligne()->isVisible());
        QCOMPARE(horizontale ? controle->height() : controle->width(), attendue);
        // OnPosChanged fires only when the release applies the move.
        QCOMPARE(changements, (veto || echap) ? 0 : 1);
        // Asked at the move and again at the release (not after Escape).
        QCOMPARE(demandes, echap ? 1 : 2);
        // The first proposal carries the line position on the dragged axis and 0 on the other.
        QCOMPARE(positions.first(), horizontale ? QPoint(0, ligne) : QPoint(ligne, 0));
        // After the release the cursor goes back to the split cursor, even after a veto.
        QCOMPARE(barre->cursor().shape(), horizontale ? Qt::SplitVCursor : Qt::SplitHCursor);
    }

    // In a layout the other widget takes the rest of the space.
    void dans_une_disposition()
    {
        QWidget parent;
        parent.resize(300, 400);
        auto* l = new QVBoxLayout(&parent);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* haut = new QWidget(&parent);
        haut->setFixedHeight(100);
        definir_alignement(haut, TAlign::alTop);
        auto* barre = new TSplitterPanel(&parent);
        auto* bas = new QWidget(&parent);
        definir_alignement(bas, TAlign::alClient);
        l->addWidget(haut);
        l->addWidget(barre);
        l->addWidget(bas, 1);
        barre->setControlFirst(haut);
        barre->setAlign(TAlign::alTop);
        barre->setEpaisseur(4);
        parent.show();
        l->activate();
        // The bar starts right under `haut`'s fixed height of 100.
        QCOMPARE(barre->y(), 100);
        tirer(barre, 60);
        QCOMPARE(haut->height(), 160);
        QCOMPARE(barre->y(), 160);
        // 400 − 160 − 4 = 236 is left for `bas`.
        QCOMPARE(bas->height(), 400 - 160 - 4);
    }

    // In a layout the control never grows past what its neighbour's minimum
    // leaves: the line stops there, the bar ends where the line was released,
    // no widget covers another, and the next drag starts from there.
    void borne_de_la_disposition_data()
    {
        QTest::addColumn<bool>("verticale");  // widgets stacked top to bottom
        QTest::addColumn<bool>("second");     // the control comes after the bar
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("attendue");  // the control's size after the drag
        // Parent 300 × 400, control 100, bar 4, neighbour at least 150 (120 across):
        // the control reaches 246 when stacked, 176 side by side.
        QTest::newRow("haut +60") << true << false << 60 << 160;
        QTest::newRow("haut +146, juste") << true << false << 146 << 246;
        QTest::newRow("haut +300") << true << false << 300 << 246;
        QTest::newRow("haut -50") << true << false << -50 << 50;
        // The control is after the bar, so dragging up grows it, and it stops at the same 246.
        QTest::newRow("bas -300") << true << true << -300 << 246;
        QTest::newRow("gauche +300") << false << false << 300 << 176;
        QTest::newRow("gauche +40") << false << false << 40 << 140;
    }

    void borne_de_la_disposition()
    {
        QFETCH(bool, verticale);
        QFETCH(bool, second);
        QFETCH(int, distance);
        QFETCH(int, attendue);
        QWidget parent;
        parent.resize(300, 400);
        auto* l = new QBoxLayout(verticale ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &parent);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* controle = new QWidget(&parent);
        auto* voisin = new QWidget(&parent);
        auto* barre = new TSplitterPanel(&parent);
        const int minimum = verticale ? 150 : 120;
        if (verticale) {
            controle->setFixedHeight(100);
            voisin->setMinimumHeight(minimum);
        } else {
            controle->setFixedWidth(100);
            voisin->setMinimumWidth(minimum);
        }
        definir_alignement(voisin, TAlign::alClient);
        // The control after the bar is the second control; as in `controle_choisi`, a first
        // control that fills and a second at the bottom make the second one's height the one that
        // changes.
        if (second) {
            definir_alignement(controle, TAlign::alBottom);
            l->addWidget(voisin, 1);
            l->addWidget(barre);
            l->addWidget(controle);
            barre->setControlFirst(voisin);
            barre->setControlSecond(controle);
            barre->setAlign(TAlign::alBottom);
        } else {
            definir_alignement(controle, verticale ? TAlign::alTop : TAlign::alLeft);
            l->addWidget(controle);
            l->addWidget(barre);
            l->addWidget(voisin, 1);
            barre->setControlFirst(controle);
            barre->setAlign(verticale ? TAlign::alTop : TAlign::alLeft);
        }
        barre->setEpaisseur(4);
        parent.show();
        l->activate();

        auto taille = [&](const QWidget* w) { return verticale ? w->height() : w->width(); };
        auto position = [&](const QWidget* w) { return verticale ? w->y() : w->x(); };
        auto verifier = [&](int voulue) {
            QCOMPARE(taille(controle), voulue);
            // The bar stands where the line was released, against the control.
            QCOMPARE(position(barre), barre->position_ligne());
            // A second control starts 4 pixels after the bar; a first control ends where the bar
            // starts.
            QCOMPARE(position(barre), second ? position(controle) - 4 : position(controle) + voulue);
            QVERIFY(!controle->geometry().intersects(voisin->geometry()));
            QVERIFY(!barre->geometry().intersects(voisin->geometry()));
            QVERIFY(!barre->geometry().intersects(controle->geometry()));
            QVERIFY(taille(voisin) >= minimum);
            QVERIFY(parent.rect().contains(controle->geometry()));
        };
        tirer(barre, distance);
        verifier(attendue);
        // A failed QCOMPARE inside `verifier` returns only from the lambda, so the failure is
        // checked here before the second drag.
        if (QTest::currentTestFailed())
            return;
        // A further drag moves the bar from where it stands.
        const int retour = second ? 30 : -30;
        tirer(barre, retour);
        verifier(attendue - 30);
    }

    void controle_au_bord_data()
    {
        QTest::addColumn<TAlign>("cote");
        QTest::addColumn<int>("attendu");
        // Widgets 0: above, 1: below, 2: left, 3: right of the bar (40, 100, 20, 3).
        QTest::newRow("haut") << TAlign::alTop << 0;
        QTest::newRow("bas") << TAlign::alBottom << 1;
        QTest::newRow("gauche") << TAlign::alLeft << 2;
        QTest::newRow("droite") << TAlign::alRight << 3;
        // A bar that fills has no edge, so no widget is chosen.
        QTest::newRow("remplit") << TAlign::alClient << -1;
    }

    void controle_au_bord()
    {
        QFETCH(TAlign, cote);
        QFETCH(int, attendu);
        const QRect barre(40, 100, 20, 3);
        const QList<QRect> voisins{QRect(40, 0, 20, 100), QRect(40, 103, 20, 50), QRect(0, 100, 40, 3),
                                   QRect(60, 100, 40, 3)};
        QCOMPARE(voisin_du_bord(barre, cote, voisins), attendu);
        // Exactly one pixel outside: a widget 2 pixels away is not taken.
        if (cote == TAlign::alTop)
            QCOMPARE(voisin_du_bord(barre, cote, {QRect(40, 0, 20, 99)}), -1);
    }

    void controle_pris_a_l_alignement()
    {
        QWidget parent;
        parent.resize(300, 400);
        auto* dessus = new QWidget(&parent);
        dessus->setGeometry(0, 0, 300, 100);
        auto* dessous = new QWidget(&parent);
        dessous->setGeometry(0, 103, 300, 297);
        auto* barre = new TSplitterPanel(&parent);
        barre->setGeometry(0, 100, 300, 3);
        // With no control set, the side picks the widget touching that edge: `dessus` ends at y
        // 99, just above the bar.
        barre->setAlign(TAlign::alTop);
        QCOMPARE(barre->ControlFirst(), dessus);
        QVERIFY(!barre->ControlSecond());
        // Once a control is set, a new alignment keeps it.
        barre->setAlign(TAlign::alBottom);
        QCOMPARE(barre->ControlFirst(), dessus);
    }

    void controles_refuses_et_effaces()
    {
        QWidget parent;
        auto* barre = new TSplitterPanel(&parent);
        auto* enfant = new QWidget(&parent);
        QWidget fenetre;
        barre->setControlFirst(enfant);
        QCOMPARE(barre->ControlFirst(), enfant);
        // A widget outside the bar's parent is refused, and it also clears the control that was
        // set before.
        barre->setControlFirst(&fenetre);
        QVERIFY(!barre->ControlFirst());
        // The bar itself and its parent are refused too.
        barre->setControlSecond(barre);
        QVERIFY(!barre->ControlSecond());
        barre->setControlSecond(&parent);
        QVERIFY(!barre->ControlSecond());

        barre->setControlFirst(enfant);
        barre->setControlSecond(enfant);
        // Deleting the control clears both references to it.
        delete enfant;
        QVERIFY(!barre->ControlFirst());
        QVERIFY(!barre->ControlSecond());
        // A drag with no control still works and changes nothing.
        parent.resize(200, 300);
        barre->setGeometry(0, 100, 200, 3);
        barre->setAlign(TAlign::alTop);
        int changements = 0;
        connect(barre, &TSplitterPanel::OnPosChanged, this, [&] { ++changements; });
        parent.show();
        tirer(barre, 10);
        // With no control the release still reports a change once.
        QCOMPARE(changements, 1);
    }

    // A bar with no side does not track.
    void sans_orientation()
    {
        QWidget parent;
        parent.resize(200, 200);
        // The bar keeps the default alNone side.
        auto* barre = new TSplitterPanel(&parent);
        parent.show();
        souris(barre, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!barre->en_suivi());
        // The release is still sent, so the press does not leave mouse state behind.
        souris(barre, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    }

    void boite_de_groupe()
    {
        TMonGroupBox boite(QStringLiteral(" Classe de seconde "));
        QGroupBox* g = &boite;
        // The title is kept as given, with its leading and trailing spaces.
        QCOMPARE(g->title(), QStringLiteral(" Classe de seconde "));
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(TestSplitterPanel)
#include "tst_splitter_panel.moc"
