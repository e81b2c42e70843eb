#pragma once
// The front end's rooms that the game enters by name. The level rooms and the level-select
// pages are named by the level table.
namespace ritmo {

inline constexpr const char* kFirstRoom = "R_INICIO";  // start-up controller and splash
inline constexpr const char* kDifficultyRoom = "R_DIFICULTADES";
inline constexpr const char* kSkinEditorRoom = "R_EDITAR_ICONO";
inline constexpr const char* kShopRoom = "R_TIENDA";
inline constexpr const char* kShopInfoRoom = "R_INFO_COMPRADO";
inline constexpr const char* kAchievementsRoom = "R_LOGROS";
inline constexpr const char* kEndingRoom = "R_PROMO_QX_3";
inline constexpr const char* kFinalLevelRoom = "R_DEAFULT";
inline constexpr const char* kPromosRoom = "R_PROMOS";
inline constexpr const char* kPromoFamilyRoom = "O_PROMOS_MIRVALO";  // a room, despite its prefix
inline constexpr const char* kPromoMakerRoom = "OP_PROMO_VASKORI";   // a room as well
inline constexpr const char* kPromoThanksRoom = "R_PROMO_AGRADECIMIENTOS";
inline constexpr const char* kPromoCustomsRoom = "R_QX_CUSTOMS";
inline constexpr const char* kPromoOfficialRoom = "R_QX_0_5";
inline constexpr const char* kPromoOthersRoom = "R_YQXS";

}  // namespace ritmo
