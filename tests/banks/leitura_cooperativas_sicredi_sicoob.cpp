// The records of Sicredi's and SICOOB's remittances (SICOOB's own, and through Bradesco and Banco do
// Brasil) as their manuals picture them: the numeric columns of every record each layout writes.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;

const bool kFiguras = RegistraFiguras({
    // Sicredi's CNAB 400 manual prints no picture: a column is numeric where its text says so
    // ("Alinhado à direita e zeros à esquerda", "Campo numérico", "preencher com zeros", a date or a
    // code of digits). Left out: the nosso número, which "é possível deixar em branco" for the bank
    // to number (9.2, 9.5 to 9.8), the installments the detail leaves blank off a carnê, the
    // "campo alfanumérico" 315-319 and the guarantor's document the detail leaves blank without one.
    {{cobSicred},
     TZuvoLayoutRemessa::c400,
     "sicredi-cnab400-2019.txt",
     {
         {Cabecalho, "1 2 10-11 27-31 32-45 95-102 111-117 395-400"},
         // 9.2 Registro detalhe (Tipo 1) - Cobrança com registro.
         {Tipo('1'),
          "1 63-70 83-92 93-96 109-110 121-126 127-139 151-156 157-158 159-160 161-173 174-179 180-192 193-194 "
          "195-196 197-205 206-218 219 220 221-234 320-325 327-334 335-339 395-400",
          "002=A"},
         // 9.3 Registro detalhe - cobrança sem registro: 193 a 218 "Completar com zeros".
         {Tipo('1'),
          "1 83-92 93-96 109-110 121-126 127-139 151-156 161-173 174-179 180-192 193-218 219 221-234 320-325 "
          "327-334 362-366 395-400",
          "002=C"},
         // 9.5 Registro mensagem (Tipo 2).
         {Tipo('2'), "1 395-400"},
         // 9.6 Registro informativo (Tipo 5): the beneficiary's code and the lines' numbers.
         {Tipo('5'), "1 3-7 20-21 102-103 184-185 266-267 395-400"},
         // 9.7 Registro Sacador Avalista (Tipo 6).
         {Tipo('6'), "1 27-31 32-45 152-159 395-400"},
         // 9.8 Registro descontos 2 e 3 (Tipo 7).
         {Tipo('7'), "1 27-40 41-54 55-60 61-73 74-79 80-92 395-400"},
         // The PIX record of the hybrid boleto, which the manual kept here predates: the layout's Part.
         {Tipo('8'), "1 395-400"},
         // 9.9 Registro trailer.
         {Trailer, "1 2 3-5 6-10 395-400"},
     }},
    // "Num" of the manual's tables. The account's check digit (71 of the header, 72 of the batch
    // header) goes as the host typed it and is left out.
    {{cobSicred},
     TZuvoLayoutRemessa::c240,
     "sicredi-cnab240-2019.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 18-22 24-35 59 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 143-150 "
             "151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 18 19-33 129-133 134-136 154 155-169 210-212"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
         // The PIX segment (Y-04), which the manual kept here predates: the layout's Part.
         {Y, "1-3 4-7 8 9-13 16-17 18-19"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
         {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
     }},
    // "9" of the manual's masks. Left out: 41-46 of the header, "9(006)" to be "Preenchido com
    // espaços em branco", and the "A(06)" due date and "X(02)" protest days of the detail.
    {{cobBancoob},
     TZuvoLayoutRemessa::c400,
     "sicoob-cnab240-400-2017.txt (03.Remessa - CNAB400)",
     {
         {Cabecalho, "1 2 10-11 27-30 32-39 95-100 101-107 395-400"},
         {Tipo('1'),
          "1 2-3 4-17 18-21 22 23-30 32-37 63-74 75-76 77-78 86-88 89 90-94 96-101 106 107-108 109-110 127-139 "
          "140-142 143-146 148-149 151-156 157-158 159-160 161-166 167-172 173 174-179 180-192 193-205 206-218 "
          "219-220 221-234 327-334 395-400"},
         {Trailer, "1 395-400"},
     }},
    // "Num" of the manual's tables; segment S of "Tipo de Impressão 3".
    {{cobBancoob},
     TZuvoLayoutRemessa::c240,
     "sicoob-cnab240-400-2017.txt (05.Remessa - Opção CNAB240)",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 "
             "142 143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
         {S, "1-3 4-7 8 9-13 16-17 18"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
         {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
     }},
    // The "N" column of the manual's tables; the nosso número's digit, which may be "P", is "A".
    {{cobBradescoSICOOB},
     TZuvoLayoutRemessa::c400,
     "sicoob-via-bradesco-cnab400.txt",
     {
         {Cabecalho, "1 2 10-11 27-39 40-46 77-79 95-100 111-117 395-400"},
         {Tipo('1'), "1 2-20 21-30 31-37 63-70 71-81 83-92 93 109-110 121-126 127-139 140-147 148-149 151-156 "
                     "157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 336-349 "
                     "350-351 395-400"},
         {Tipo('2'), "1 367-369 370-394 395-400"},
         {Trailer, "1 395-400"},
     }},
    // No manual is kept: the layout's Part, whose "9" columns and codes of digits ("K") these are.
    // The file is one batch, its header first and its trailer last.
    {{cobBancoDoBrasilSICOOB},
     TZuvoLayoutRemessa::c240,
     "the layout's Part (no manual kept)",
     {
         {Cabecalho, "1-3 4-7 8 10-16 23-29 30-40 181-188 189-196 197-207"},
         {P, "1-8 9-13 16-17 58 61 78-85 86-100 101-106 110-117 118 119-133 134-142 143-150 151-165 181-195 221 "
             "222-223 224-227 228-229 230-239 240"},
         {Q, "1-8 9-13 16-17 18-19 20-33 154-155 156-169"},
         {Trailer, "1-8 18-23 24-40 41-46"},
     }},
});

}  // namespace
}  // namespace tavro::teste
