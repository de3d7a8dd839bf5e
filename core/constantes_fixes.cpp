#include "core/constantes_fixes.h"

namespace {

constexpr std::uint32_t BLEU = 0x0000FF;
constexpr std::uint32_t VERT = 0x008000;
constexpr std::uint32_t ROUGE = 0xFF0000;
constexpr std::uint32_t JAUNE = 0xFFFF00;
constexpr std::uint32_t CYAN = 0x00FFFF;
constexpr std::uint32_t SARCELLE = 0x008080;
constexpr std::uint32_t BLEU_CIEL = 0xA6CAF0;
constexpr std::uint32_t VIOLET = 0x800080;

QList<int> joindre(std::initializer_list<QList<int>> morceaux)
{
    QList<int> l;
    for (const QList<int>& m : morceaux)
        l += m;
    return l;
}

}  // namespace

QList<int> lignes_de(int a, int b)
{
    QList<int> l;
    for (int i = a; i <= b; ++i)
        l << i;
    return l;
}

const QStringList& intitules_competences_tableau()
{
    static const QStringList textes{
        QStringLiteral("C1-1   Appréhender la mise en oeuvre d'un projet..."),
        QStringLiteral("C2-1   Faire un bilan de l'existant"),
        QStringLiteral("C2-2   Recueillir les informations relatives à l'exploitation et..."),
        QStringLiteral("C2-3   Analyser le fonctionnement de l'installation actuelle..."),
        QStringLiteral("C2-4   Analyser le fonctionnement de l'objet technique..."),
        QStringLiteral("C3-1   Planifier l'intervention"),
        QStringLiteral("C3-2   Réaliser l'intégration matérielle d'un équipement"),
        QStringLiteral("C3-3   Réaliser l'intégration logicielle d'un équipement"),
        QStringLiteral("C3-4   Effectuer les tests nécessaires à la validation du..."),
        QStringLiteral("C4-1   Préparer le plan d'action"),
        QStringLiteral("C4-2   Etablir tout ou partie du plan d'implantation et de..."),
        QStringLiteral("C4-3   Installer les supports"),
        QStringLiteral("C4-4   Certifier le support physique ou valider les médias"),
        QStringLiteral("C4-5   Installer et configurer les éléments du système"),
        QStringLiteral("C4-6   Vérifier la conformité du fonctionnement des..."),
        QStringLiteral("C5-1   Vérifier la conformité du support et des..."),
        QStringLiteral("C5-2   Vérifier le fonctionnement des matériels et logiciels..."),
        QStringLiteral("C5-3   Analyser et interpréter les indicateurs de..."),
        QStringLiteral("C5-4   Vérifier la conformité du fonctionnement des..."),
        QStringLiteral("C5-5   Etablir un pré diagnostic (à distance)"),
        QStringLiteral("C5-6   Etablir un diagnostic"),
        QStringLiteral("C5-7   Réaliser l'intervention"),
        QStringLiteral("C5-8   Mettre à jour les documents relatant les historiques..."),
        QStringLiteral("C6-1   Communiquer lors de l'intervention"),
        QStringLiteral("C6-2   Déceler et mettre en évidence les besoins du client"),
        QStringLiteral("C6-3   S'intégrer à la démarche qualité du service"),
        QStringLiteral("C6-4   Respecter les termes du contrat"),
        QStringLiteral("C6-5   Renseigner le rapport de recette"),
        QStringLiteral("C7-1   Gérer ses lots de matériel"),
        QStringLiteral("C7-2   Gérer son temps d'intervention"),
        QStringLiteral("C7-3   Gérer et distribuer les ressources"),
    };
    return textes;
}

const QStringList& lignes_competences_fixes()
{
    static const QStringList textes{
        QStringLiteral("C1-1 Décoder et analyser les données de définition"),
        QStringLiteral("C1-2 Décoder et analyser les données opératoires et de gestion"),
        QStringLiteral("C2-1 Organiser l’intervention en toute sécurité"),
        QStringLiteral("C2-2 Choisir, adapter et justifier des méthodes d’exécution"),
        QStringLiteral("C2-3 Établir un calendrier prévisionnel d’exécution"),
        QStringLiteral("C2-4 Établir les quantitatifs de matériaux"),
        QStringLiteral("C2-5 Établir les besoins en matériels"),
        QStringLiteral("C3-1 Reconnaître le chantier"),
        QStringLiteral("C3-2 Organiser et approvisionner le chantier"),
        QStringLiteral("C3-3 Contrôler la conformité des supports et des ouvrages"),
        QStringLiteral("C3-4 Organiser la zone d'intervention"),
        QStringLiteral("C3-5 Préparer les supports"),
        QStringLiteral("C3-6 Réaliser une implantation"),
        QStringLiteral("C3-7 Appliquer des produits, des enduits"),
        QStringLiteral("C3-8 Poser des revêtements muraux et de sols"),
        QStringLiteral("C3-9 Construire des cloisons"),
        QStringLiteral("C3-10 Poser des matériaux isolants"),
        QStringLiteral("C3-11 Réaliser des plafonds suspendus"),
        QStringLiteral("C3-12 Poser des éléments décoratifs et de finition"),
        QStringLiteral("C3-13 Assurer le suivi du chantier"),
        QStringLiteral("C3-14 Assurer le repli du chantier"),
        QStringLiteral("C4-1 Animer une petite équipe"),
        QStringLiteral("C4-2 Communiquer avec les différents partenaires"),
        QStringLiteral("C4-3 Rendre compte"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    return textes;
}

const QList<colonne_marquee>& colonnes_savoirs()
{
    static const QList<colonne_marquee> colonnes{
        {QStringLiteral("S0"), BLEU, lignes_de(1, 31)},
        {QStringLiteral("S1"), VERT, joindre({lignes_de(3, 5), {9}, lignes_de(11, 23)})},
        {QStringLiteral("S2"), ROUGE,
         joindre({lignes_de(3, 5), {9}, lignes_de(13, 15), lignes_de(17, 19), lignes_de(21, 23)})},
        {QStringLiteral("S3"), JAUNE, lignes_de(1, 23)},
        {QStringLiteral("S4"), CYAN, lignes_de(1, 31)},
        {QStringLiteral("S5"), SARCELLE, lignes_de(1, 23)},
        {QStringLiteral("S6"), BLEU_CIEL, lignes_de(1, 31)},
        {QStringLiteral("S7"), VIOLET, lignes_de(1, 31)},
    };
    return colonnes;
}

const QList<colonne_marquee>& colonnes_activites()
{
    static const QList<colonne_marquee> colonnes{
        {QStringLiteral("A1-1"), BLEU, {1, 2, 3, 6, 7, 10}},
        {QStringLiteral("A1-2"), BLEU, {2, 8}},
        {QStringLiteral("A1-3"), BLEU, {9}},
        {QStringLiteral("A2-1"), VERT, {10, 11}},
        {QStringLiteral("A2-2"), VERT, {12, 13}},
        {QStringLiteral("A2-3"), VERT, {4, 5, 9, 14, 15, 17}},
        {QStringLiteral("A3-1"), JAUNE, {16, 18, 19, 23}},
        // The heading of A3-2 stands in the eighth column: yellow like A3-1.
        {QStringLiteral("A3-2"), JAUNE, joindre({{4, 5}, lignes_de(16, 23)})},
        {QStringLiteral("A4-1"), ROUGE, {6, 10, 29, 30, 31}},
        {QStringLiteral("A4-2"), ROUGE, {1, 2}},
        {QStringLiteral("A4-3"), ROUGE, {24, 25, 28}},
        {QStringLiteral("A4-4"), ROUGE, {26, 27}},
        {QStringLiteral("A4-5"), ROUGE, {6, 10, 26, 29, 30, 31}},
    };
    return colonnes;
}
