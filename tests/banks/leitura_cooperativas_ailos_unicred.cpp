// The records of the remittances of Cecred (Ailos), CrediSIS and the three Unicred layouts as their
// manuals picture them: every numeric column of every record each writes, and the records a manual
// allows only after some movements. Fillers carry nothing and are left out, and so are a check
// digit a bank may give as a letter and a field whose default the manual gives as blanks.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;

// The trailers of the batch and of the file, FEBRABAN's, in the Ailos and Unicred manuals alike.
constexpr Figura kTrailerLote240{TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"};
constexpr Figura kTrailer240{Trailer, "1-3 4-7 8 18-23 24-29 30-35"};

// The segments Unicred do Brasil's manual gives (unicred-cnab240-remessa.txt), which the three
// Unicred layouts write: 23 (the agency digit), 38-48 (the nosso número) and 66 (the fine's code)
// are text there; 101-106 (the collecting agency) default to blanks.
std::vector<Figura> SegmentosUnicred(Figura cabecalho, Figura cabecalhoLote) {
  return {
      cabecalho,
      cabecalhoLote,
      {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 36 37 57-58 78-85 86-100 110-117 118 127-141 142 143-150 151-165 "
          "181-195 221 222-223 228-229 230-239"},
      {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169"},
      {R, "1-3 4-7 8 9-13 16-17 75-89"},
      kTrailerLote240,
      kTrailer240,
  };
}

// Bank 091's file header (unicred-cnab240-400.txt "Registro HEADER Padrão"): 172-174 the
// "Parâmetro de Movimento" of UN001; 72 a filler.
constexpr Figura kCabecalhoUnicred091{Cabecalho,
                                      "1-3 4-7 8 18 19-32 53-57 58 59-70 71 143 144-151 152-157 158-163 164-166 "
                                      "167-171 172-174"};
// Its batch header: 73 and 208-209 fillers, 200-207 blanks by default.
constexpr Figura kCabecalhoLoteUnicred091{CabecalhoLote,
                                          "1-3 4-7 8 10-11 14-16 18 19-33 54-58 59 60-71 72 184-191 192-199"};

// The records of the CNAB 400 detail and its message record that Bradesco's manual gives as "N"
// (bradesco-cnab400.txt), as Unicred SC writes them: the check digits of the account and the nosso
// número (082, which may be "P") and 107-108, "informar Branco" without partial payments, left out.
constexpr Figura kMensagens400{Tipo('2'), "1 322-327 328-340 341-346 347-359 367-369 370-374 375-381 383-393 395-400"};

const bool kFiguras = RegistraFiguras({
    // --- Cecred (Ailos) ---
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c240,
     "ailos-cecred-cnab240.txt (5.1.2 and 5.2.1: Num columns; C029 and the DV fields Alfa)",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 "
             "143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
         kTrailerLote240,
         kTrailer240,
     }},
    // No manual of the bank's is kept: the layout's Part follows Banco do Brasil's records for
    // seven-digit agreements, pictured in bb-cnab400-cbr641.txt ("9" numeric). The fine record's
    // 023-394 are "9(372)" and "Brancos" at once: blanks.
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c400,
     "the layout's Part, whose records are Banco do Brasil's (bb-cnab400-cbr641.txt)",
     {
         {Cabecalho, "1 2 10-11 27-30 32-39 41-46 95-100 101-107 130-136 395-400"},
         {Tipo('7'), "1 2-3 4-17 18-21 23-30 32-38 64-80 81-82 83-84 92-94 95 96-101 107-108 109-110 121-126 127-139 "
                     "140-142 143-146 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 "
                     "221-234 327-334 395-400"},
         {Tipo('5'), "1 4 5-10 11-22 395-400"},
         {Trailer, "1 395-400"},
     },
     // Note 14: the fine record "deve ser utilizado somente quando o campo 21.7 – Comando – for igual
     // a 01".
     {{Tipo('5'), "01"}}},
    // --- CrediSIS ---
    // 9, D (dates) and V (amounts) are numeric; the batch header's credit date "REMESSA preencher
    // em Branco".
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c240,
     "credisis-cnab240.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 33-52 53-57 59-70 71 143 144-151 152-157 158-163 164-166"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 34-53 54-58 60-71 72 184-191 192-199"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 36 38-57 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 "
             "127-141 142 143-150 151-165 221 222-223 228-229"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 210-212 213-232"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 66 67-74 75-89"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46"},
         {Trailer, "1-3 4-7 8 18-23 24-29"},
     }},
    // The detail is "1", or "7" beside an agreement of seven digits, with the same fields; RM.D.14,
    // RM.D.15 and RM.D.36 (the protest) are X.
    {{cobCrediSIS},
     TZuvoLayoutRemessa::c400,
     "credisis-cnab400-v1.1-2017.txt",
     {
         {Cabecalho, "1 2 10-11 27-30 32-39 95-100 101-107 392-394 395-400"},
         {Tipo('1', '7'), "1 2-3 4-17 18-21 22-29 30 57-76 77-78 79-84 91-92 93 94 95-96 121-126 127-139 140-145 "
                          "151-156 158-159 160-173 274-279 332-339 395-400"},
         {Tipo('2'), "1 2-3 4-17 93-98 176-183 285-299 301 302-303 304-318 320 321-322 323-328 329-341 343-348 "
                     "349-361 363-368 369-381 395-400"},
         {Trailer, "1 395-400"},
     }},
    // --- Unicred ---
    {{cobUnicredRS},
     TZuvoLayoutRemessa::c240,
     "unicred-cnab240-400.txt (bank 091) for the headers, unicred-cnab240-remessa.txt for the segments",
     SegmentosUnicred(kCabecalhoUnicred091, kCabecalhoLoteUnicred091)},
    // Unicred SC keeps no CNAB 240 manual: the Unicred records under 237, whose 172-174 have no
    // parameter of the bank's (its "MX" is Bradesco's CNAB 400 one) and are the reserved area.
    {{cobUnicredSC},
     TZuvoLayoutRemessa::c240,
     "unicred-cnab240-400.txt for the headers, unicred-cnab240-remessa.txt for the segments",
     SegmentosUnicred({Cabecalho, "1-3 4-7 8 18 19-32 53-57 58 59-70 71 143 144-151 152-157 158-163 164-166 167-171"},
                      kCabecalhoLoteUnicred091)},
    // Bank 136's headers: 59-72 the beneficiary's code, 172-174 and 208-209 "Zeros"; the batch
    // header's 73 is the account digit and 200-207 blanks by default.
    {{cobUnicredES},
     TZuvoLayoutRemessa::c240,
     "unicred-cnab240-remessa.txt",
     SegmentosUnicred({Cabecalho, "1-3 4-7 8 18 19-32 53-57 58 59-72 143 144-151 152-157 158-163 164-166 167-171 "
                                  "172-174"},
                      {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-72 184-191 192-199 208-209"})},
    // "N" columns; 068-082 is marked "A". The message record is the layout's Part's: the manual
    // lists none.
    {{cobUnicredRS},
     TZuvoLayoutRemessa::c400,
     "unicred-cnab240-400.txt (Layout de troca REMESSA), the layout's Part for the message record",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 111-117 395-400"},
         {Tipo('1'), "1 2-6 8-19 21 22-24 25-37 63-65 66-67 83-92 93 106 109-110 121-126 127-139 140-142 143-147 "
                     "148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-203 204-205 206-218 219-220 221-234 "
                     "327-331 332-334 395-400"},
         kMensagens400,
         {Trailer, "1 395-400"},
     }},
    // "N" columns, and 095-104, the fine's amount, whose mark stands under "A" beside its code's.
    {{cobUnicredES},
     TZuvoLayoutRemessa::c400,
     "unicred-cnab400-remessa.txt",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 108-110 111-117 395-400"},
         {Tipo('1'), "1 2-6 8-19 21 22-24 25-37 63-65 66-67 93 95-104 109-110 121-126 127-139 140-149 151-156 157 158 "
                     "159-160 161-173 174-179 180-192 193-203 204-205 206-218 219-220 221-234 327-334 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobUnicredSC},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 111-117 395-400"},
         {Tipo('1'), "1 2-6 8-12 13-19 21-36 63-65 66 67-70 71-81 83-92 93 106 109-110 121-126 127-139 140-142 "
                     "143-147 148-149 151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 "
                     "327-331 332-334 395-400"},
         kMensagens400,
         {Trailer, "1 395-400"},
     }},
});

}  // namespace
}  // namespace tavro::teste
