#include <gtest/gtest.h>

#include "util/text.h"
#include "util/types.h"
#include "util/validador.h"
#include "validador_casos.h"

using namespace tavro;

namespace {

// Check digits worked by hand, weights written left to right over the registration. "E" means
// the digit is the modulus minus the remainder; a result of 10 or 11 becomes the state's
// replacement digit (0 unless the row says otherwise).
const CasoDoc kCasosIE[] = {
    // AC, 13 digits: 0x4+1x3+0x2+0x9+0x8+2x7+3x6+4x5+5x4+6x3+7x2 = 107, r 8, 11-8 = 3;
    //   0x5+1x4+0x3+0x2+0x9+2x8+3x7+4x6+5x5+6x4+7x3+3x2 = 141, r 9, 11-9 = 2.
    CasoDoc{docInscEst, "01.000.234.567/3-2", "AC", ""}.Digito("2"),
    CasoDoc{docInscEst, "0100023456733", "AC",
            "Insc.Estadual inválida para AC Dígito verificador inválido."}.Digito("2"),
    CasoDoc{docInscEst, "0100023456742", "AC",
            "Insc.Estadual inválida para AC Dígito verificador inválido... Calculado: 3"}.Exibe(),
    {docInscEst, "0200023456732", "AC", "Insc.Estadual inválida para AC Dígito 2 deveria ser 1 "},
    // AC, 9 digits: 0x9+1x8+2x7+3x6+4x5+5x4+6x3+7x2 = 112, r 2, 11-2 = 9.
    {docInscEst, "012345679", "AC", ""},
    {docInscEst, "012345678", "AC", "Insc.Estadual inválida para AC Dígito verificador inválido."},
    // AL: 2x9+4x8+1x7+2x6+3x5+4x4+5x3+6x2 = 127; 1270 mod 11 = 5.
    {docInscEst, "241234565", "AL", ""},
    // 2x9+4x8+1x7+2x6+3x5+4x4+5x3+9x2 = 133; 1330 mod 11 = 10, which becomes 0.
    CasoDoc{docInscEst, "241234590", "AL", ""}.Digito("0"),
    {docInscEst, "241234591", "AL", "Insc.Estadual inválida para AL Dígito verificador inválido."},
    {docInscEst, "251234565", "AL", "Insc.Estadual inválida para AL Dígito 2 deveria ser 4 "},
    // AP below 030170010: 0x9+3x8+0x7+1x6+2x5+3x4+5x3+8x2 = 83, +5 = 88, r 0, 11-0 = 11 -> 0.
    CasoDoc{docInscEst, "030123580", "AP", ""}.Digito("0"),
    // AP from 030170010 to 030190229: 0x9+3x8+0x7+1x6+7x5+1x4+0x3+5x2 = 79, +9 = 88, r 0, 11 -> 1.
    CasoDoc{docInscEst, "030171051", "AP", ""}.Digito("1"),
    {docInscEst, "030171050", "AP", "Insc.Estadual inválida para AP Dígito verificador inválido."},
    // AP from 030190230: 0x9+3x8+0x7+2x6 = 36, nothing added, r 3, 11-3 = 8.
    {docInscEst, "030200008", "AP", ""},
    CasoDoc{docInscEst, "030200003", "AP",
            "Insc.Estadual inválida para AP Dígito verificador inválido... Calculado: 8"}.Exibe(),
    // AM: 0x9+4x8+1x7+2x6+3x5+4x4+5x3+6x2 = 109, r 10, 11-10 = 1.
    {docInscEst, "04.123.456-1", "AM", ""},
    // 0x9+4x8+1x7+2x6+3x5+4x4+5x3+7x2 = 111, r 1, 11-1 = 10 -> 0.
    {docInscEst, "041234570", "AM", ""},
    {docInscEst, "041234571", "AM", "Insc.Estadual inválida para AM Dígito verificador inválido."},
    // BA, second character 2 (modulus 10). The 9th character is the first digit computed:
    //   1x8+2x7+3x6+4x5+5x4+6x3+7x2 = 112, r 2, 10-2 = 8; then the 8th, weighing the 9th by 2:
    //   1x9+2x8+3x7+4x6+5x5+6x4+7x3+8x2 = 156, r 6, 10-6 = 4.
    CasoDoc{docInscEst, "1234567-48", "BA", ""}.Digito("4"),
    CasoDoc{docInscEst, "123456758", "BA",
            "Insc.Estadual inválida para BA Dígito verificador inválido... Calculado: 4"}.Exibe(),
    CasoDoc{docInscEst, "123456749", "BA",
            "Insc.Estadual inválida para BA Dígito verificador inválido... Calculado: 8"}.Exibe(),
    // BA, eight digits zero-filled; the second character is then 1 (modulus 10):
    //   0x8+1x7+2x6+3x5+4x4+5x3+6x2 = 77, r 7, 10-7 = 3; 0x9+1x8+2x7+3x6+4x5+5x4+6x3+3x2 = 104,
    //   r 4, 10-4 = 6.
    CasoDoc{docInscEst, "12345663", "BA", ""}.Validado("012345663"),
    // BA, second character 6 (modulus 11): 1x8+6x7+2x6+3x5+4x4+5x3+6x2 = 120, r 10, 11-10 = 1;
    //   1x9+6x8+2x7+3x6+4x5+5x4+6x3+1x2 = 149, r 6, 11-6 = 5.
    {docInscEst, "162345651", "BA", ""},
    {docInscEst, "162345641", "BA", "Insc.Estadual inválida para BA Dígito verificador inválido."},
    // CE: 0x9+6x8+0x7+0x6+0x5+0x4+0x3+1x2 = 50, r 6, 11-6 = 5.
    {docInscEst, "06000001-5", "CE", ""},
    {docInscEst, "160000015", "CE", "Insc.Estadual inválida para CE Dígito 1 deveria ser 0 "},
    // DF: 0x4+7x3+3x2+0x9+0x8+0x7+0x6+1x5+0x4+0x3+1x2 = 34, r 1, 11-1 = 10 -> 0;
    //   0x5+7x4+3x3+0x2+0x9+0x8+0x7+1x6+0x5+0x4+1x3+0x2 = 46, r 2, 11-2 = 9.
    {docInscEst, "07300001001-09", "DF", ""},
    CasoDoc{docInscEst, "0730000100108", "DF",
            "Insc.Estadual inválida para DF Dígito verificador inválido... Calculado: 9"}.Exibe(),
    {docInscEst, "0630000100109", "DF", "Insc.Estadual inválida para DF Dígito 2 deveria ser 7,8 "},
    // ES: 0x9+8x8+2x7+1x6+2x5+3x4+4x3+5x2 = 128, r 7, 11-7 = 4.
    {docInscEst, "082123454", "ES", ""},
    {docInscEst, "082123455", "ES", "Insc.Estadual inválida para ES Dígito verificador inválido."},
    // GO: 1x9+0x8+9x7+8x6+7x5+6x4+5x3+4x2 = 202, r 4, 11-4 = 7.
    {docInscEst, "10.987.654-7", "GO", ""},
    // GO from 101031050 to 101199979: 1x9+0x8+1x7+0x6+3x5+1x4+0x3+5x2 = 45, r 1, 11-1 = 10 -> 1.
    CasoDoc{docInscEst, "101031051", "GO", ""}.Digito("1"),
    {docInscEst, "101031050", "GO", "Insc.Estadual inválida para GO Dígito verificador inválido."},
    // GO elsewhere: 2x9+5x8+0x7+0x6+0x5+0x4+1x3+3x2 = 67, r 1, 10 -> 0.
    {docInscEst, "250000130", "GO", ""},
    // GO prefix 12: 1x9+2x8+3x7+4x6+5x5+6x4+7x3+8x2 = 156, r 2, 11-2 = 9: the digit is right,
    // the prefix is not; a later failure replaces the prefix message.
    {docInscEst, "123456789", "GO", "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
    {docInscEst, "123456788", "GO", "Insc.Estadual inválida para GO Dígito verificador inválido."},
    {docInscEst, "303456789", "GO", "Insc.Estadual inválida para GO Dígito 1 deveria ser 1,2 "},
    // MA: 1x9+2x8+1x7+0x6+4x5+5x4+6x3+7x2 = 104, r 5, 11-5 = 6.
    {docInscEst, "121045676", "MA", ""},
    {docInscEst, "131045676", "MA", "Insc.Estadual inválida para MA Dígito 2 deveria ser 2 "},
    // MT: 1x3+3x2+2x9+4x8+5x7+6x6+7x5+8x4+9x3+1x2 = 226, r 6, 11-6 = 5.
    {docInscEst, "1324567891-5", "MT", ""},
    {docInscEst, "13245678914", "MT", "Insc.Estadual inválida para MT Dígito verificador inválido."},
    // MT, nine digits zero-filled to eleven: 0x3+0x2+1x9+3x8+2x7+4x6+5x5+6x4+7x3+8x2 = 157, r 3, 8.
    CasoDoc{docInscEst, "132456788", "MT", ""}.Validado("00132456788"),
    // MS: 2x9+8x8+3x7+4x6+5x5+6x4+7x3+8x2 = 213, r 4, 11-4 = 7.
    {docInscEst, "283456787", "MS", ""},
    {docInscEst, "293456787", "MS", "Insc.Estadual inválida para MS Dígito 2 deveria ser 8 "},
    // MG: 0x1+6x2+2x1+3x1+0x2+7x1+9x2+0x1+4x2+0x1+0x2 = 50, plus the tens of 12 and 18 = 52,
    //   r 2 by 10, 10-2 = 8; 0x3+6x2+2x11+3x10+0x9+7x8+9x7+0x6+4x5+0x4+0x3+8x2 = 219, r 10, 1.
    CasoDoc{docInscEst, "062.307.904/0081", "MG", ""}.Digito("1"),
    CasoDoc{docInscEst, "0623079040091", "MG",
            "Insc.Estadual inválida para MG Dígito verificador inválido... Calculado: 8"}.Exibe(),
    {docInscEst, "P623079040081", "MG", "Insc.Estadual inválida para MG Dígito 1 deveria ser 0-9 "},
    // PA: 1x9+5x8+9x7+9x6+9x5+9x4+9x3+9x2 = 292, r 6, 11-6 = 5.
    {docInscEst, "15-999999-5", "PA", ""},
    {docInscEst, "159999994", "PA", "Insc.Estadual inválida para PA Dígito verificador inválido."},
    // PB: 1x9+6x8+0x7+1x6+5x5+0x4+6x3+4x2 = 114, r 4, 11-4 = 7.
    {docInscEst, "16015064-7", "PB", ""},
    {docInscEst, "160150646", "PB", "Insc.Estadual inválida para PB Dígito verificador inválido."},
    // PR: 1x3+2x2+3x7+4x6+5x5+6x4+7x3+8x2 = 138, r 6, 11-6 = 5;
    //   1x4+2x3+3x2+4x7+5x6+6x5+7x4+8x3+5x2 = 166, r 1, 10 -> 0.
    {docInscEst, "123.45678-50", "PR", ""},
    CasoDoc{docInscEst, "1234567851", "PR",
            "Insc.Estadual inválida para PR Dígito verificador inválido... Calculado: 0"}.Exibe(),
    // PE, nine digits: 0x8+3x7+2x6+1x5+4x4+1x3+8x2 = 73, r 7, 11-7 = 4;
    //   0x9+3x8+2x7+1x6+4x5+1x4+8x3+4x2 = 100, r 1, 10 -> 0.
    {docInscEst, "0321418-40", "PE", ""},
    {docInscEst, "032141850", "PE", "Insc.Estadual inválida para PE Dígito verificador inválido."},
    // PE, fourteen digits: 1x5+8x4+1x3+0x2+0x1+1x9+0x8+0x7+0x6+0x5+0x4+1x3+7x2 = 66, r 0,
    //   11-0 = 11 -> 1.
    CasoDoc{docInscEst, "18.1.001.0000017-1", "PE", ""}.Digito("1"),
    // 1x5+8x4+1x3+0x2+0x1+1x9+0x8+0x7+0x6+0x5+0x4+0x3+9x2 = 67, r 1, 10 -> 0.
    {docInscEst, "18100100000090", "PE", ""},
    {docInscEst, "18100100000091", "PE", "Insc.Estadual inválida para PE Dígito verificador inválido."},
    {docInscEst, "18000100000171", "PE", "Insc.Estadual inválida para PE Dígito 3 deveria ser 1-9 "},
    // PI: 1x9+9x8+3x7+0x6+1x5+6x4+5x3+6x2 = 158, r 4, 11-4 = 7.
    {docInscEst, "193016567", "PI", ""},
    {docInscEst, "193016568", "PI", "Insc.Estadual inválida para PI Dígito verificador inválido."},
    // RJ: 9x2+9x7+9x6+2x5+3x4+1x3+3x2 = 166, r 1, 10 -> 0.
    {docInscEst, "99.923.13-0", "RJ", ""},
    {docInscEst, "99923131", "RJ", "Insc.Estadual inválida para RJ Dígito verificador inválido."},
    {docInscEst, "29923130", "RJ", "Insc.Estadual inválida para RJ Dígito 1 deveria ser 1,7,8,9 "},
    // RN, nine digits: 2x9+0x8+0x7+4x6+0x5+1x4+1x3+1x2 = 51; 510 mod 11 = 4.
    {docInscEst, "200401114", "RN", ""},
    {docInscEst, "200401115", "RN", "Insc.Estadual inválida para RN Dígito verificador inválido."},
    // RN, ten digits: 2x10+0x9+0x8+4x7+0x6+0x5+1x4+1x3+1x2 = 57; 570 mod 11 = 9.
    {docInscEst, "20.0.400.111-9", "RN", ""},
    {docInscEst, "2104001119", "RN", "Insc.Estadual inválida para RN Dígito 2 deveria ser 0 "},
    // RS: 2x2+2x9+4x8+3x7+6x6+5x5+8x4+7x3+9x2 = 207, r 9, 11-9 = 2.
    {docInscEst, "224/3658792", "RS", ""},
    {docInscEst, "2243658793", "RS", "Insc.Estadual inválida para RS Dígito verificador inválido."},
    {docInscEst, "224365879", "RS",
     "Insc.Estadual inválida para RS Tamanho inválido: Esperado 10 caracteres, mas foram digitados somente 9 "
     "caracteres."},
    // RO, nine digits (the first three are not weighed): 6x6+2x5+5x4+2x3+1x2 = 74, r 8, 11-8 = 3.
    {docInscEst, "101625213", "RO", ""},
    {docInscEst, "101625214", "RO", "Insc.Estadual inválida para RO Dígito verificador inválido."},
    {docInscEst, "001625213", "RO", "Insc.Estadual inválida para RO Dígito 1 deveria ser 1-9 "},
    // RO, fourteen digits: 6x9+2x8+5x7+2x6+1x5+3x4+5x3+8x2 = 165, r 0, 11 -> 1.
    CasoDoc{docInscEst, "0000062521358-1", "RO", ""}.Digito("1"),
    {docInscEst, "00000625213580", "RO", "Insc.Estadual inválida para RO Dígito verificador inválido."},
    // RR, modulus 9 of the sum: 2x1+4x2+0x3+0x4+6x5+1x6+5x7+3x8 = 105, 105 mod 9 = 6.
    {docInscEst, "24006153-6", "RR", ""},
    {docInscEst, "240061535", "RR", "Insc.Estadual inválida para RR Dígito verificador inválido."},
    // 2x1+4x2+0x3+0x4+6x5+1x6+5x7+4x8 = 113, 113 mod 9 = 5 (by 11 it would be 3).
    {docInscEst, "240061545", "RR", ""},
    CasoDoc{docInscEst, "240061543", "RR",
            "Insc.Estadual inválida para RR Dígito verificador inválido... Calculado: 5"}.Exibe(),
    // SC: 2x9+5x8+1x7+2x6+3x5+4x4+5x3+6x2 = 135, r 3, 11-3 = 8.
    {docInscEst, "251.234.568", "SC", ""},
    {docInscEst, "251234569", "SC", "Insc.Estadual inválida para SC Dígito verificador inválido."},
    // SE: 2x9+7x8+1x7+2x6+3x5+4x4+5x3+6x2 = 151, r 8, 11-8 = 3.
    {docInscEst, "27.123.456-3", "SE", ""},
    {docInscEst, "271234564", "SE", "Insc.Estadual inválida para SE Dígito verificador inválido."},
    // SP: 1x1+1x3+0x4+0x5+4x6+2x7+4x8+9x10 = 164, r 10 -> 0 (the remainder is the digit);
    //   1x3+1x2+0x10+0x9+4x8+2x7+4x6+9x5+0x4+1x3+1x2 = 125, r 4.
    CasoDoc{docInscEst, "110.042.490.114", "SP", ""}.Digito("4"),
    {docInscEst, "110042490115", "SP", "Insc.Estadual inválida para SP Dígito verificador inválido."},
    CasoDoc{docInscEst, "110042490115", "SP",
            "Insc.Estadual inválida para SP Dígito verificador inválido... Calculado: 4"}.Exibe(),
    CasoDoc{docInscEst, "110042491114", "SP",
            "Insc.Estadual inválida para SP Dígito verificador inválido... Calculado: 0"}.Exibe(),
    // SP rural producer: P, then 0x1+1x3+1x4+0x5+0x6+4x7+2x8+4x10 = 91, r 3.
    CasoDoc{docInscEst, "P-01100424.3/002", "SP", ""}.Digito("3"),
    {docInscEst, "P011004244002", "SP", "Insc.Estadual inválida para SP Dígito verificador inválido."},
    {docInscEst, "1P0042490114", "SP", "Caracteres inválidos na Inscrição Estadual"},
    // TO, eleven digits (the 3rd and 4th are not weighed): 2x9+9x8+0x7+1x6+2x5+3x4+4x3+5x2 = 140,
    //   r 8, 11-8 = 3.
    {docInscEst, "29.03.012345-3", "TO", ""},
    {docInscEst, "29030123454", "TO", "Insc.Estadual inválida para TO Dígito verificador inválido."},
    {docInscEst, "29130123453", "TO", "Insc.Estadual inválida para TO Dígito 3 deveria ser 0,9 "},
    {docInscEst, "29050123453", "TO", "Insc.Estadual inválida para TO Dígito 4 deveria ser 1,2,3,9 "},
    // TO, nine digits: the same products, 140, r 8, 3.
    {docInscEst, "290123453", "TO", ""},
    {docInscEst, "290123452", "TO", "Insc.Estadual inválida para TO Dígito verificador inválido."},
    // EX has no rule: every registration fails on its length.
    {docInscEst, "123456789", "EX",
     "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 9 "
     "caracteres."},
    // Zero-filling to a length of 0 would empty the registration: it stays as typed.
    CasoDoc{docInscEst, "123456789", "EX",
     "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 9 "
     "caracteres."}.Ajusta().Validado("123456789"),

    // Exempt, whatever the state says.
    CasoDoc{docInscEst, "ISENTO", "SP", ""}.Digito(""),
    {docInscEst, "isento", "", ""},
    {docInscEst, " Isento ", "XX", ""},
    // The state is checked as given: not trimmed, not upper-cased, and only a whole abbreviation.
    {docInscEst, "110042490114", "", "Informe a UF no campo Complemento"},
    {docInscEst, "110042490114", "sp", "UF inválido: sp"},
    {docInscEst, "110042490114", " SP", "UF inválido:  SP"},
    {docInscEst, "110042490114", "SP,RJ", "UF inválido: SP,RJ"},
    // Characters: a digit or P first, digits after it, at least two characters.
    {docInscEst, "5", "SP", "Caracteres inválidos na Inscrição Estadual"},
    {docInscEst, "A10042490114", "SP", "Caracteres inválidos na Inscrição Estadual"},
    {docInscEst, "11004249011 4", "SP", "Caracteres inválidos na Inscrição Estadual"},
    // Zero-fill to the state's length, or a cut to it.
    CasoDoc{docInscEst, "41234561", "AM", ""}.Ajusta().Validado("041234561"),
    CasoDoc{docInscEst, "0600000159", "CE", ""}.Ajusta().Validado("060000015"),
    {docInscEst, "0600000159", "CE",
     "Insc.Estadual inválida para CE Tamanho inválido: Esperado 9 caracteres, mas foram digitados somente 10 "
     "caracteres."},
    // Longer than the frame: the length test fails and the frame keeps the first 14.
    CasoDoc{docInscEst, "123456789012345", "RS",
     "Insc.Estadual inválida para RS Tamanho inválido: Esperado 10 caracteres, mas foram digitados somente 15 "
     "caracteres."}.Validado("12345678901234"),

    // State abbreviations as documents: cleaning upper-cases the document.
    {docUF, "sp", "", ""},
    {docUF, "EX", "", ""},
    {docUF, "XX", "", "UF inválido: XX"},
    {docUF, "AC,AL", "", "UF inválido: AC,AL"},
    {docUF, "S", "", "UF inválido: S"},
    {docUF, "", "", "UF não pode ser vazio."},
};

class ValidarIECasos : public ::testing::TestWithParam<CasoDoc> {};

TEST_P(ValidarIECasos, MensagemDigitoEDocumento) { ConfereCaso(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tabela, ValidarIECasos, ::testing::ValuesIn(kCasosIE), NomeCaso);

TEST(ValidarIE, RaisesAndSignalsWithTheFullMessage) {
  TZuvoValidador v;
  std::u16string evento;
  v.SetOnMsgErro([&](const std::u16string& m) { evento = m; });
  v.SetRaiseExcept(true);
  v.SetTipoDocto(docInscEst);
  v.SetComplemento(u"SP");
  v.SetDocumento(u"110042490115");
  try {
    v.Validar();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Insc.Estadual inválida para SP Dígito verificador inválido.");
  }
  EXPECT_EQ(evento, u"Insc.Estadual inválida para SP Dígito verificador inválido.");
  // The frame's blanks do not stay behind in the validated document.
  EXPECT_EQ(v.DoctoValidado(), u"110042490115");
}

}  // namespace
