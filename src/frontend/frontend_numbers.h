#pragma once
// Object numbers of the front end. A few are fixed by the game's list of kinds; the others come
// from the front end's free range 800..1999, which no form's reaction table and no eraser list
// reaches. Blocks of that range, so that later screens add kinds without renumbering:
//   800..899   menus, difficulty screen, paging and back buttons
//   900..949   practice mode
//   950..959   coins
//   1000..1249 the level table's kinds: 5 roles x 50 (difficulty k, level n at k * 11 + n - 1)
//   1250..1299 shop, hearts and the final level
//   1300..1349 skin editor
//   1350..1399 promotion screens

namespace ritmo {

enum FrontendNumber : int {
  // fixed numbers (S_MENU 339 and O_LOGROS_FINALES 347 are in state/object_numbers.h)
  O_TITULO = 341, O_EPIC = 342, O_INTER_05 = 343, O_EDIT = 344, O_TIENDA = 345, O_LOGROS = 346,
  O_BAJO_ATRAS = 379,
  O_FINAL_CHALLENGE = 340, O_ADORNO_ICONO = 369,

  // main menu
  O_YT_TAVLEN = 800,
  O_PROMOS = 801,
  O_YOUTUBE = 802,
  O_FACEBOOK = 803,
  O_TWITTEER = 804,
  O_SALIR = 805,
  O_PANTALLA_GRANDE = 806,
  O_PANTALLA_PEQUE = 807,
  O_INTER_03 = 808,
  O_OK = 809,
  O_INTER_FONDO_02 = 810,

  // difficulty screen: the entry buttons O_ENTRA_* are 820 + k; the difficulty's label on its
  // level-select pages 824 + k
  kEntryButtonFirst = 820,
  kPageLabelFirst = 824,

  // paging and back buttons; the back buttons to the page of level 10 are 840 + k
  S_NEXT_0 = 830,
  O_BACK_0 = 831,
  O_ATRAS_MENU_PRINCIPAL = 832,
  O_ATRAS_DIFICULTADES = 833,
  O_ATRAS_TIENDA = 834,
  O_ATRAS_PROMOS_PRINCIPAL = 835,
  O_PROMOS_QXS = 836,
  O_T_01_1 = 837,
  kBackToLevel10First = 840,

  // practice mode
  S_PRACTICAS = 900,
  O_LOAD_CHECK = 901,
  O_CHECK_POINT = 902,
  GG_PRACTICA = 903,

  // coins
  O_MONEDA_MAS = 950,
  O_CONTADOR_MONEDAS = 951,

  // the level table's kinds
  kLevelKindFirst = 1000,
  kLevelRoleStride = 50,

  // shop: items O_ARTICULO_1..5 and signs O_LETRERITO_1..3 from their first numbers
  kShopItemFirst = 1250,
  kShopSignFirst = 1255,
  o_SECRET_CLOSE = 1258,
  O_INFO_COMPRADO = 1259,
  // hearts O_CORA_0..7 at 1260 + the heart's number
  kHeartFirst = 1260,
  O_SANS = 1270,
  O_PLAY_FINAL = 1271,

  // skin editor: icons O_ICONO_01..15 from here
  kIconFirst = 1300,

  // promotion screens, in the order of their table
  kPromoFirst = 1350,
};

}  // namespace ritmo
