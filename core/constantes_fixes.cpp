/*
 * Holds the program's fixed referential data as function-local static lists, each built on its
 * first call and returned by const reference for the rest of the run. Two flat 31-slot text lists
 * give the row labels of the fixed cross tables. Two lists of colonne_marquee give the marked rows
 * of each knowledge-domain column and each activity column. Three noeud_fixe trees give the
 * activity, competence and knowledge referentials. Row numbers in the column lists are 1-based and
 * follow the order of intitules_competences_tableau, and the helpers lignes_de, joindre and noeud
 * only build these values and keep no state.
 */
#include "core/constantes_fixes.h"

#include <utility>

namespace {

// Column colours as 0xRRGGBB values, shared by colonnes_savoirs and colonnes_activites; being
// constexpr they hold their values before any static list below is built.
constexpr std::uint32_t BLEU = 0x0000FF;
constexpr std::uint32_t VERT = 0x008000;
constexpr std::uint32_t ROUGE = 0xFF0000;
constexpr std::uint32_t JAUNE = 0xFFFF00;
constexpr std::uint32_t CYAN = 0x00FFFF;
constexpr std::uint32_t SARCELLE = 0x008080;
constexpr std::uint32_t BLEU_CIEL = 0xA6CAF0;
constexpr std::uint32_t VIOLET = 0x800080;

// Concatenates the pieces in the order given, keeping duplicates and never sorting; callers pass
// ascending, non-overlapping pieces so the result stays ascending. Example: joindre({lignes_de(3,
// 5), {9}, lignes_de(11, 23)}) gives 3, 4, 5, 9, 11 to 23, seventeen rows.
QList<int> joindre(std::initializer_list<QList<int>> morceaux)
{
    QList<int> l;
    // Each piece's items go after those already gathered; an empty piece adds nothing.
    for (const QList<int>& m : morceaux)
        l += m;
    return l;
}

// Shorthand for a tree node: etat defaults to -1 and enfants to none, and the children list is
// moved into the node rather than copied again.
noeud_fixe noeud(const QString& texte, int numero, int etat = -1, QList<noeud_fixe> enfants = {})
{
    return noeud_fixe{texte, numero, etat, std::move(enfants)};
}

}  // namespace

// Builds the inclusive range a..b one value at a time; when a is greater than b the list is empty.
// Example: lignes_de(21, 23) gives 21, 22, 23.
QList<int> lignes_de(int a, int b)
{
    QList<int> l;
    for (int i = a; i <= b; ++i)
        l << i;
    return l;
}

// The static list is built once, on the first call; C++ makes that initialisation happen once even
// when first calls race, and every later call returns the same list. Its 31 labels run C1-1, C2-1
// to C2-4, C3-1 to C3-4, C4-1 to C4-6, C5-1 to C5-8, C6-1 to C6-5, C7-1 to C7-3, so row 1 is C1-1,
// row 9 is C3-4, row 23 is C5-8 and row 31 is C7-3.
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

// The 24 texts C1-1 to C4-3 fill slots 1 to 24 and seven default QString values pad the list to
// 31, so it has as many items as intitules_competences_tableau and callers reading slots 25 to 31
// get empty strings.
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
    // S0, S4, S6 and S7 mark all 31 rows; S3 and S5 mark rows 1 to 23, that is C1-1 to C5-8 in the
    // row order. S1 marks rows 3 to 5, 9 and 11 to 23, seventeen rows; S2 keeps rows 3 to 5 and 9
    // but only 13 to 15, 17 to 19 and 21 to 23 of the later ones, thirteen rows in all, so it
    // leaves out rows 11, 12, 16 and 20.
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
    // Thirteen columns, coloured by the first digit of their code: A1 blue, A2 green, A3 yellow,
    // A4 red. Every row list is written in ascending order, and A3-2 joins 4, 5 with 16 to 23 for
    // ten rows. Rows may be shared: row 10 is marked by A1-1, A2-1, A4-1 and A4-5, and A4-5
    // repeats A4-1's rows 6, 10 and 29 to 31 with row 26 added.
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

const QList<noeud_fixe>& arbre_activites()
{
    // Four function nodes F1 to F4, with number 0 and state -1, hold the activities as children.
    // Each activity's number is its function digit times ten plus its own digit, so A2-3 gets 23
    // and A4-5 gets 45; no activity has a state or children.
    static const QList<noeud_fixe> arbre{
        noeud(QStringLiteral("F1 - Préparation des équipements"), 0, -1, {
            noeud(QStringLiteral("A1-1 Préparer, intégrer, assembler, raccorder le matériel"), 11),
            noeud(QStringLiteral("A1-2 Intégrer les logiciels"), 12),
            noeud(QStringLiteral("A1-3 Tester et valider"), 13),
        }),
        noeud(QStringLiteral("F2 - Installation"), 0, -1, {
            noeud(QStringLiteral("A2-1 Participer à la préparation sur site"), 21),
            noeud(QStringLiteral("A2-2 Mettre en place, raccorder, tester et valider les supports de transmission"), 22),
            noeud(QStringLiteral("A2-3 Mettre en place les équipements, les logiciels, configurer, paramétrer, tester et valider"), 23),
        }),
        noeud(QStringLiteral("F3 - Maintenance"), 0, -1, {
            noeud(QStringLiteral("A3-1 Effectuer la maintenance préventive"), 31),
            noeud(QStringLiteral("A3-2 Effectuer la maintenance corrective"), 32),
        }),
        noeud(QStringLiteral("F4 - Organisation"), 0, -1, {
            noeud(QStringLiteral("A4-1 Réaliser la prise en charge du matériel"), 41),
            noeud(QStringLiteral("A4-2 S'informer et se documenter"), 42),
            noeud(QStringLiteral("A4-3 Participer à la relation clientèle"), 43),
            noeud(QStringLiteral("A4-4 Respecter les obligations légales et réglementaires"), 44),
            noeud(QStringLiteral("A4-5 Participer à la gestion de son activité"), 45),
        }),
    };
    return arbre;
}

const QList<noeud_fixe>& arbre_competences()
{
    // Seven group nodes C1 to C7 with number 0 hold 31 leaves numbered by their two digits, C5-7
    // giving 57. The leaves come in the same order as intitules_competences_tableau, so the k-th
    // leaf in a depth-first walk carries the code of row k, with one space after the code instead
    // of three and a longer text.
    static const QList<noeud_fixe> arbre{
        noeud(QStringLiteral("C1 Rechercher et exploiter des documents et informations, afin de contribuer à l'élaboration d'un projet d'équipement et/ou d'installation d'un système"), 0, -1, {
            noeud(QStringLiteral("C1-1 Appréhender la mise en oeuvre d’un projet d’installation d’un système"), 11),
        }),
        noeud(QStringLiteral("C2 S'approprier les caractéristiques d'un système, en vue d'intervenir dans le cadre d'une évolution ou d'une opération de maintenance"), 0, -1, {
            noeud(QStringLiteral("C2-1 Faire un bilan de l’existant"), 21),
            noeud(QStringLiteral("C2-2 Recueillir les informations relatives à l’exploitation et aux caractéristiques des éléments de l’installation"), 22),
            noeud(QStringLiteral("C2-3 Analyser le fonctionnement de l’installation actuelle en vue de l’intervention"), 23),
            noeud(QStringLiteral("C2-4 Analyser le fonctionnement de l’objet technique susceptible d’une intervention"), 24),
        }),
        noeud(QStringLiteral("C3 Préparer les équipements en vue d'une installation"), 0, -1, {
            noeud(QStringLiteral("C3-1 Planifier l’intervention"), 31),
            noeud(QStringLiteral("C3-2 Réaliser l’intégration matérielle d’un équipement"), 32),
            noeud(QStringLiteral("C3-3 Réaliser l’intégration logicielle d’un équipement"), 33),
            noeud(QStringLiteral("C3-4 Effectuer les tests nécessaires à la validation du fonctionnement des équipements"), 34),
        }),
        noeud(QStringLiteral("C4 Installer et mettre en oeuvre les équipements"), 0, -1, {
            noeud(QStringLiteral("C4-1 Préparer le plan d’action"), 41),
            noeud(QStringLiteral("C4-2 Etablir tout ou partie du plan d’implantation et de câblage"), 42),
            noeud(QStringLiteral("C4-3 Installer les supports"), 43),
            noeud(QStringLiteral("C4-4 Certifier le support physique ou valider les médias"), 44),
            noeud(QStringLiteral("C4-5 Installer et configurer les éléments du système"), 45),
            noeud(QStringLiteral("C4-6 Vérifier la conformité du fonctionnement des matériels et logiciels associés"), 46),
        }),
        noeud(QStringLiteral("C5 Assurer la maintenance de tout ou partie d'une installation"), 0, -1, {
            noeud(QStringLiteral("C5-1 Vérifier la conformité du support et des alimentations en énergie"), 51),
            noeud(QStringLiteral("C5-2 Vérifier le fonctionnement des matériels et logiciels en interaction"), 52),
            noeud(QStringLiteral("C5-3 Analyser et interpréter les indicateurs de fonctionnement"), 53),
            noeud(QStringLiteral("C5-4 Vérifier la conformité du fonctionnement des matériels et logiciels identifiés"), 54),
            noeud(QStringLiteral("C5-5 Etablir un pré diagnostic (à distance)"), 55),
            noeud(QStringLiteral("C5-6 Etablir un diagnostic"), 56),
            noeud(QStringLiteral("C5-7 Réaliser l’intervention"), 57),
            noeud(QStringLiteral("C5-8 Mettre à jour les documents relatant les historiques des interventions"), 58),
        }),
        noeud(QStringLiteral("C6 Etablir une relation priviliégée avec le client, en vue de fournir une prestation conforme à ses attentes"), 0, -1, {
            noeud(QStringLiteral("C6-1 Communiquer lors de l’intervention"), 61),
            noeud(QStringLiteral("C6-2 Déceler et mettre en évidence les besoins du client"), 62),
            noeud(QStringLiteral("C6-3 S’intégrer à la démarche qualité du service"), 63),
            noeud(QStringLiteral("C6-4 Respecter les termes du contrat"), 64),
            noeud(QStringLiteral("C6-5 Renseigner le rapport de recette"), 65),
        }),
        noeud(QStringLiteral("C7 Assurer la logistique liée à l'intervention"), 0, -1, {
            noeud(QStringLiteral("C7-1 Gérer ses lots de matériel"), 71),
            noeud(QStringLiteral("C7-2 Gérer son temps d’intervention"), 72),
            noeud(QStringLiteral("C7-3 Gérer et distribuer les ressources"), 73),
        }),
    };
    return arbre;
}

const QList<noeud_fixe>& arbre_savoirs()
{
    // Every node here has document number 0. The eight domains S0 to S7 have state -1; their 28
    // sub-domains carry six-digit state values as written, except S1-2, S1-3, S2-1 and S2-2, which
    // keep -1. S0-1 is the only sub-domain with descendants: S0-1.1 and, below it, Les centrales,
    // both at state -1, making that branch four levels deep.
    static const QList<noeud_fixe> arbre{
        noeud(QStringLiteral("S0-Les systèmes spécifiques : architecture et équipements des domaines applicatifs"), 0, -1, {
            noeud(QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie"), 0, 113111, {
                noeud(QStringLiteral("S0-1.1 Les systèmes de détection intrusion"), 0, -1, {
                    noeud(QStringLiteral("Les centrales"), 0, -1),
                }),
            }),
            noeud(QStringLiteral("S0-2 Les systèmes audiovisuels multimédias"), 0, 311111),
            noeud(QStringLiteral("S0-3 Les systèmes audiovisuels professionnels"), 0, 131111),
            noeud(QStringLiteral("S0-4 Les systèmes électrodomestiques"), 0, 111131),
            noeud(QStringLiteral("S0-5 Les systèmes télécommunications et réseaux"), 0, 111311),
            noeud(QStringLiteral("S0-6 Les systèmes électroniques industriels embarqué"), 0, 111113),
        }),
        noeud(QStringLiteral("S1 Domaines physiques spécifiques d’application"), 0, -1, {
            noeud(QStringLiteral("S1-1 Electricité - Electronique"), 0, 333333),
            noeud(QStringLiteral("S1-2 Multimédia"), 0, -1),
            noeud(QStringLiteral("S1-3 Electrodomestique"), 0, -1),
        }),
        noeud(QStringLiteral("S2 Acquisition et restitution de l’information"), 0, -1, {
            noeud(QStringLiteral("S2-1 Acquisition et restitution de l’information"), 0, -1),
            noeud(QStringLiteral("S2-2 Traitement de l'information"), 0, -1),
            noeud(QStringLiteral("S2-3 Stockage et mémorisation"), 0, 333333),
        }),
        noeud(QStringLiteral("S3 Transmission et transport de l’information"), 0, -1, {
            noeud(QStringLiteral("S3-1 Supports physiques"), 0, 333323),
            noeud(QStringLiteral("S3-2 Réseaux"), 0, 323322),
        }),
        noeud(QStringLiteral("S4 Unités centrales de traitement et périphériques"), 0, -1, {
            noeud(QStringLiteral("S4-1 Les matériels"), 0, 333333),
            noeud(QStringLiteral("S4-2 Les logiciels"), 0, 333333),
        }),
        noeud(QStringLiteral("S5 Installation - mise en service - maintenance"), 0, -1, {
            noeud(QStringLiteral("S5-1 Installation du système"), 0, 333333),
            noeud(QStringLiteral("S5-2 Mise en service du système : configuration, paramétrage, essais et réception"), 0, 333333),
            noeud(QStringLiteral("S5-3 Maintenance préventive et corrective"), 0, 333333),
            noeud(QStringLiteral("S5-3 Maintenance corrective"), 0, 333333),
        }),
        noeud(QStringLiteral("S6 Qualité - sécurité - environnement - réglementation"), 0, -1, {
            noeud(QStringLiteral("S6-1 Démarche qualité (norme ISO 9xxx)"), 0, 333333),
            noeud(QStringLiteral("S6-2 Habilitation électrique (réglementation, publication UTE C 18 510)"), 0, 444444),
            noeud(QStringLiteral("S6-3 Prévention des risques professionnels (PPSPS, ….)"), 0, 333333),
            noeud(QStringLiteral("S6-4 Valorisation des produits en fin de vie"), 0, 333333),
        }),
        noeud(QStringLiteral("S7 Communication - relation clientèle - ressources documentaires"), 0, -1, {
            noeud(QStringLiteral("S7-1 Communication orale"), 0, 333333),
            noeud(QStringLiteral("S7-2 Communication écrite - Utilisation de l'outil informatique"), 0, 333333),
            noeud(QStringLiteral("S7-3 Organisation de l'activité"), 0, 333333),
            noeud(QStringLiteral("S7-4 Mise à jour de la documentation - Veille technologique"), 0, 333333),
        }),
    };
    return arbre;
}
