#pragma once
// Drives the grading page as a teacher does, for the tests of the windows it
// opens: the page (and the rotation chooser its buttons name) are created once;
// a test class derives from it beside QObject.

#include <QtTest>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "notation/choisir_classe.h"
#include "notation/notation_TP.h"
#include "ui/pages.h"

class PiloteNotation {
protected:
    TForm26* f26 = nullptr;
    TForm27* notation = nullptr;

    void creer_notation()
    {
        f26 = new TForm26();
        notation = new TForm27();
    }
    void detruire_notation()
    {
        delete notation;
        delete f26;
    }
    void montrer_notation()
    {
        afficher_seul(notation);
        QVERIFY(QTest::qWaitForWindowExposed(notation));
    }

    template <typename T>
    T* composant_notation(const char* nom)
    {
        T* w = notation->findChild<T*>(QString::fromLatin1(nom));
        if (!w)
            qFatal("composant introuvable : %s", nom);
        return w;
    }
    void cliquer_liste(const char* liste, const QString& texte)
    {
        auto* l = composant_notation<QListWidget>(liste);
        const QList<QListWidgetItem*> items = l->findItems(texte, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(texte));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    }
    void choisir(const QString& eleve, const QString& titre)
    {
        if (!eleve.isEmpty())
            cliquer_liste("ListBox1", eleve);
        if (!titre.isEmpty())
            cliquer_liste("ListBox2", titre);
    }
    void cliquer_bouton(const char* nom) { QTest::mouseClick(composant_notation<QPushButton>(nom), Qt::LeftButton); }
    QStringList rapport()
    {
        return composant_notation<QPlainTextEdit>("Memo1")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }
};
