// Identity of every bank kind: which layout class the facade builds for it and the values that
// class's constructor gives (number, digit, name, sizes, codes, versions, guidance texts).

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "banks/BancoABCBrasil.h"
#include "banks/BancoAlfa.h"
#include "banks/BancoAmazonia.h"
#include "banks/BancoAthenaBradesco.h"
#include "banks/BancoBRB.h"
#include "banks/BancoBS2.h"
#include "banks/BancoBTGPactual.h"
#include "banks/BancoBanese.h"
#include "banks/BancoBanestes.h"
#include "banks/BancoBic.h"
#include "banks/BancoBradesco.h"
#include "banks/BancoBradescoMoneyPlus.h"
#include "banks/BancoBradescoSICOOB.h"
#include "banks/BancoBrasil.h"
#include "banks/BancoBrasilSICOOB.h"
#include "banks/BancoC6.h"
#include "banks/BancoCecred.h"
#include "banks/BancoCitiBank.h"
#include "banks/BancoCredisis.h"
#include "banks/BancoCresol.h"
#include "banks/BancoCresolSCRS.h"
#include "banks/BancoDaycoval.h"
#include "banks/BancoFibra.h"
#include "banks/BancoHSBC.h"
#include "banks/BancoIndustrialBrasil.h"
#include "banks/BancoInter.h"
#include "banks/BancoItau.h"
#include "banks/BancoMercantil.h"
#include "banks/BancoNordeste.h"
#include "banks/BancoOriginal.h"
#include "banks/BancoPefisa.h"
#include "banks/BancoPenseBank.h"
#include "banks/BancoPine.h"
#include "banks/BancoPineBradesco.h"
#include "banks/BancoRendimento.h"
#include "banks/BancoSafra.h"
#include "banks/BancoSafraBradesco.h"
#include "banks/BancoSantander.h"
#include "banks/BancoSicredi.h"
#include "banks/BancoSofisaItau.h"
#include "banks/BancoSofisaSantander.h"
#include "banks/BancoUnicredES.h"
#include "banks/BancoUnicredRS.h"
#include "banks/BancoUnicredSC.h"
#include "banks/BancoVotorantim.h"
#include "banks/Bancoob.h"
#include "banks/Banrisul.h"
#include "banks/CaixaEconomica.h"
#include "banks/CaixaEconomicaSICOB.h"
#include "banks/Uniprime.h"
#include "banks/UniprimeNortePR.h"
#include "core/boleto.h"

namespace tavro {
namespace {

using T = TZuvoTipoCobranca;

// Members left out of a row keep the base layout's value.
struct Identidade {
  // Identifies the row in failure output and becomes the last part of the generated test name.
  // GoogleTest wants such names to be unique and made of letters, digits or underscores, so spaces
  // and hyphens are ruled out.
  const char* caso;
  // Selects the bank, and its ordinal must equal the row's index in kIdentidades. A row that left
  // it out would silently test ordinal 0.
  T tipo;
  // Exact class expected behind the facade. It is a type_index because type_info objects cannot be
  // copied, and typeid needs the complete type, so the header of each class named in the table has
  // to be included.
  std::type_index classe{typeid(TZuvoBancoClass)};
  // Numeric, so leading zeros are not kept: 1 and 33 are written as such.
  int numero = 0;
  // An int and not a character, because it can take two decimal places: the rows cobSicred and
  // cobUniprime expect 10.
  int digito = 0;
  // The default is the name the base layout gives itself, which the cobNenhum row and the last
  // test of the file rely on.
  const char16_t* nome = u"Não definido";
  // A class that sets this to 0 must say so in its row, as cobBancoDoBrasil does, because leaving
  // it out means 10.
  int tamNossoNum = 10;
  // Ranges from 2 in cobBanese to 5 in rows such as cobCaixaEconomica.
  int tamAgencia = 4;
  // Left at 10 when a row omits it, while many classes use a shorter account.
  int tamConta = 10;
  // Zero is both the base value and what cobCaixaSicob expects, stated there explicitly.
  int tamCarteira = 0;
  // Number of the second bank when a layout goes out under another one's number: cobBradescoSICOOB
  // has 237 as its number and 756 here. Sharing a number does not imply a value, since
  // cobUnicredSC also has 237 and keeps 0.
  int correspondente = 0;
  // File and batch versions are independent: cobBRB sets 75 here and leaves the batch at 0.
  int versaoArquivo = 0;
  // Stays 0 in several rows that do set a file version, such as cobBancoC6 with 22 and 0.
  int versaoLote = 0;
  // Text and not a number, because the leading zero counts: "06250" would otherwise lose its first
  // character.
  const char16_t* densidade = u"";
  // Each character is one accepted interest code, so "AB0123" means six codes. The second
  // parameterized test walks this string character by character, while the first compares it
  // whole, which makes the order matter too.
  const char16_t* moraAceitos = u"12";
  // Read like the interest list, one code per character. Only the cobSicred row departs from the
  // ten digits, starting at 2.
  const char16_t* geracaoAceitos = u"0123456789";
  // Two rows shorten it to 10, cobItau and cobBancoSofisaItau, and cobBTGPactual raises it to 20.
  int tamNumeroDocumento = 15;
  // Empty unless the class sets it. It may be letters ("MX") or digits whose zeros count ("000").
  const char16_t* codParametroMovimento = u"";
  // The bounds of the check digit weights are stated separately, since a class may set the last
  // and leave the first at 0: cobBradesco expects 0 and 7, cobMoneyPlus 2 and 7.
  int multInicial = 0;
  int multFinal = 0;
  // Nonzero only in cobItau and cobBancoSofisaItau, where it equals the final weight, 2.
  int multAtual = 0;
  // Lines are joined by "\r\n" with no break after the last one, which is the form
  // TextoOrientacoes returns.
  const char16_t* orientacoes = u"";
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Identidade. Without it a failing parameter would be printed as a dump of bytes.
void PrintTo(const Identidade& i, std::ostream* os) { *os << i.caso; }

// Ordered by the ordinal of the kind, because the size and order test compares index with ordinal.
// Designated initializers must follow the order in which the fields are declared, so a new field
// has to be placed where the rows can name it in sequence. Kinds may share a class:
// cobBancoDoBrasil, cobBancoDoBrasilAPI and cobBancoDoBrasilWS all expect TZuvoBancoBrasil with
// identical values and are still tested one by one.
const Identidade kIdentidades[] = {
    {.caso = "cobNenhum", .tipo = T::cobNenhum},
    {.caso = "cobBancoDoBrasil", .tipo = T::cobBancoDoBrasil, .classe = typeid(TZuvoBancoBrasil), .numero = 1,
     .digito = 9, .nome = u"Banco do Brasil", .tamNossoNum = 0, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .moraAceitos = u"123"},
    {.caso = "cobSantander", .tipo = T::cobSantander, .classe = typeid(TZuvoBancoSantander), .numero = 33,
     .digito = 7, .nome = u"BANCO SANTANDER", .tamNossoNum = 12, .tamAgencia = 4, .tamConta = 11, .tamCarteira = 3,
     .versaoArquivo = 40, .versaoLote = 30, .densidade = u"0", .moraAceitos = u"123456", .multFinal = 9},
    {.caso = "cobCaixaEconomica", .tipo = T::cobCaixaEconomica, .classe = typeid(TZuvoCaixaEconomica),
     .numero = 104, .digito = 0, .nome = u"Caixa Economica Federal", .tamNossoNum = 15, .tamAgencia = 5,
     .tamConta = 10, .tamCarteira = 2, .versaoArquivo = 50, .versaoLote = 30, .moraAceitos = u"123",
     .orientacoes = u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                    u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                    u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br"},
    {.caso = "cobCaixaSicob", .tipo = T::cobCaixaSicob, .classe = typeid(TZuvoCaixaEconomicaSICOB), .numero = 104,
     .digito = 0, .nome = u"Caixa Economica Federal", .tamNossoNum = 0, .tamAgencia = 5, .tamConta = 8,
     .tamCarteira = 0,
     .orientacoes = u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                    u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                    u"Ouvidoria: 0800 725 7474\r\n"
                    u"   www.caixa.gov.br    "},
    {.caso = "cobBradesco", .tipo = T::cobBradesco, .classe = typeid(TZuvoBancoBradesco), .numero = 237,
     .digito = 2, .nome = u"BRADESCO", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2,
     .versaoArquivo = 84, .versaoLote = 42, .densidade = u"06250", .codParametroMovimento = u"MX", .multFinal = 7},
    {.caso = "cobItau", .tipo = T::cobItau, .classe = typeid(TZuvoBancoItau), .numero = 341, .digito = 7,
     .nome = u"BANCO ITAU SA", .tamNossoNum = 8, .tamAgencia = 4, .tamConta = 5, .tamCarteira = 3,
     .versaoArquivo = 40, .versaoLote = 30, .densidade = u"0", .moraAceitos = u"1235", .tamNumeroDocumento = 10,
     .multInicial = 1, .multFinal = 2, .multAtual = 2},
    {.caso = "cobBancoMercantil", .tipo = T::cobBancoMercantil, .classe = typeid(TZuvoBancoMercantil),
     .numero = 389, .digito = 1, .nome = u"Banco Mercantil", .tamNossoNum = 6, .tamAgencia = 4, .tamConta = 10,
     .tamCarteira = 2},
    {.caso = "cobSicred", .tipo = T::cobSicred, .classe = typeid(TZuvoBancoSicredi), .numero = 748, .digito = 10,
     .nome = u"Sicredi", .tamNossoNum = 5, .tamAgencia = 4, .tamConta = 5, .tamCarteira = 1, .versaoArquivo = 81,
     .versaoLote = 40, .moraAceitos = u"AB0123", .geracaoAceitos = u"23456789"},
    {.caso = "cobBancoob", .tipo = T::cobBancoob, .classe = typeid(TZuvoBancoob), .numero = 756, .digito = 0,
     .nome = u"SICOOB", .tamNossoNum = 7, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 1, .versaoArquivo = 81,
     .versaoLote = 40, .moraAceitos = u"012"},
    {.caso = "cobBanrisul", .tipo = T::cobBanrisul, .classe = typeid(TZuvoBanrisul), .numero = 41, .digito = 8,
     .nome = u"Banrisul", .tamNossoNum = 8, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 1, .versaoArquivo = 40,
     .versaoLote = 20, .moraAceitos = u"01",
     .orientacoes = u"SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"},
    {.caso = "cobBanestes", .tipo = T::cobBanestes, .classe = typeid(TZuvoBancoBanestes), .numero = 21,
     .digito = 3, .nome = u"Banestes", .tamNossoNum = 8, .tamAgencia = 3, .tamConta = 11, .tamCarteira = 2,
     .versaoArquivo = 40, .versaoLote = 40, .moraAceitos = u"01239"},
    {.caso = "cobHSBC", .tipo = T::cobHSBC, .classe = typeid(TZuvoBancoHSBC), .numero = 399, .digito = 9,
     .nome = u"HSBC", .tamNossoNum = 13, .tamAgencia = 4, .tamConta = 5, .tamCarteira = 3},
    {.caso = "cobBancoDoNordeste", .tipo = T::cobBancoDoNordeste, .classe = typeid(TZuvoBancoNordeste),
     .numero = 4, .digito = 3, .nome = u"Banco do Nordeste", .tamNossoNum = 7, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2},
    {.caso = "cobBRB", .tipo = T::cobBRB, .classe = typeid(TZuvoBancoBRB), .numero = 70, .digito = 1,
     .nome = u"BRB", .tamNossoNum = 12, .tamAgencia = 3, .tamConta = 6, .tamCarteira = 3, .versaoArquivo = 75},
    {.caso = "cobBicBanco", .tipo = T::cobBicBanco, .classe = typeid(TZuvoBancoBic), .numero = 237, .digito = 2,
     .nome = u"Bradesco", .tamNossoNum = 6, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2},
    {.caso = "cobBradescoSICOOB", .tipo = T::cobBradescoSICOOB, .classe = typeid(TZuvoBancoBradescoSICOOB),
     .numero = 237, .digito = 2, .nome = u"Bradesco", .tamNossoNum = 6, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2, .correspondente = 756},
    {.caso = "cobBancoSafra", .tipo = T::cobBancoSafra, .classe = typeid(TZuvoBancoSafra), .numero = 422,
     .digito = 7, .nome = u"Banco Safra", .tamNossoNum = 9, .tamAgencia = 5, .tamConta = 8, .tamCarteira = 1,
     .versaoArquivo = 87, .versaoLote = 45},
    {.caso = "cobSafraBradesco", .tipo = T::cobSafraBradesco, .classe = typeid(TZuvoBancoSafraBradesco),
     .numero = 237, .digito = 2, .nome = u"Banco Safra", .tamNossoNum = 9, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2, .correspondente = 422},
    {.caso = "cobBancoCECRED", .tipo = T::cobBancoCECRED, .classe = typeid(TZuvoBancoCecred), .numero = 85,
     .digito = 1, .nome = u"Banco Cecred", .tamNossoNum = 17, .tamAgencia = 4, .tamConta = 8, .tamCarteira = 2,
     .versaoArquivo = 87, .versaoLote = 45},
    {.caso = "cobBancoDaAmazonia", .tipo = T::cobBancoDaAmazonia, .classe = typeid(TZuvoBancoAmazonia),
     .numero = 3, .digito = 5, .nome = u"Banco da Amazônia", .tamNossoNum = 16, .tamAgencia = 3, .tamConta = 7,
     .tamCarteira = 3, .moraAceitos = u"123"},
    {.caso = "cobBancoDoBrasilSICOOB", .tipo = T::cobBancoDoBrasilSICOOB, .classe = typeid(TZuvoBancoBrasilSICOOB),
     .numero = 1, .digito = 9, .nome = u"Banco do Brasil", .tamNossoNum = 7, .tamAgencia = 4, .tamConta = 8,
     .tamCarteira = 2, .correspondente = 756},
    {.caso = "cobUniprime", .tipo = T::cobUniprime, .classe = typeid(TZuvoUniprime), .numero = 99, .digito = 10,
     .nome = u"Uniprime", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2},
    {.caso = "cobUnicredRS", .tipo = T::cobUnicredRS, .classe = typeid(TZuvoBancoUnicredRS), .numero = 91,
     .digito = 4, .nome = u"UNICRED", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 3,
     .codParametroMovimento = u"113", .multFinal = 7},
    {.caso = "cobBanese", .tipo = T::cobBanese, .classe = typeid(TZuvoBancoBanese), .numero = 47, .digito = 7,
     .nome = u"Banese", .tamNossoNum = 9, .tamAgencia = 2, .tamConta = 9, .tamCarteira = 2},
    {.caso = "cobCrediSIS", .tipo = T::cobCrediSIS, .classe = typeid(TZuvoBancoCredisis), .numero = 97,
     .digito = 3, .nome = u"CrediSIS", .tamNossoNum = 6, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .moraAceitos = u"123"},
    {.caso = "cobUnicredES", .tipo = T::cobUnicredES, .classe = typeid(TZuvoBancoUnicredES), .numero = 136,
     .digito = 8, .nome = u"UNICRED DO BRASIL", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 10,
     .tamCarteira = 2, .versaoArquivo = 85, .versaoLote = 44, .moraAceitos = u"125",
     .codParametroMovimento = u"000", .multFinal = 9},
    {.caso = "cobBancoCresolSCRS", .tipo = T::cobBancoCresolSCRS, .classe = typeid(TZuvoBancoCresolSCRS),
     .numero = 237, .digito = 2, .nome = u"Bradesco", .tamNossoNum = 11, .tamAgencia = 5, .tamConta = 7,
     .tamCarteira = 2, .correspondente = 133},
    {.caso = "cobCitiBank", .tipo = T::cobCitiBank, .classe = typeid(TZuvoBancoCitiBank), .numero = 745,
     .digito = 5, .nome = u"CITIBANK", .tamNossoNum = 11, .tamAgencia = 5, .tamConta = 12, .tamCarteira = 3},
    {.caso = "cobBancoABCBrasil", .tipo = T::cobBancoABCBrasil, .classe = typeid(TZuvoBancoABCBrasil),
     .numero = 246, .digito = 2, .nome = u"ABC Brasil", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 8,
     .tamCarteira = 3},
    {.caso = "cobDaycoval", .tipo = T::cobDaycoval, .classe = typeid(TZuvoBancoDaycoval), .numero = 707,
     .digito = 2, .nome = u"Banco Daycoval", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 3},
    {.caso = "cobUniprimeNortePR", .tipo = T::cobUniprimeNortePR, .classe = typeid(TZuvoUniprimeNortePR),
     .numero = 84, .digito = 1, .nome = u"SISPRIME", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2},
    {.caso = "cobBancoPine", .tipo = T::cobBancoPine, .classe = typeid(TZuvoBancoPine), .numero = 643,
     .digito = 2, .nome = u"Pine", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 6, .tamCarteira = 3},
    // The digit stays Pine's 2, which is also Bradesco's.
    {.caso = "cobBancoPineBradesco", .tipo = T::cobBancoPineBradesco, .classe = typeid(TZuvoBancoPineBradesco),
     .numero = 237, .digito = 2, .nome = u"Bradesco", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 6,
     .tamCarteira = 2, .correspondente = 643},
    // Built on Unicred RS: its movement parameter and final weight are replaced, its first weight kept.
    {.caso = "cobUnicredSC", .tipo = T::cobUnicredSC, .classe = typeid(TZuvoBancoUnicredSC), .numero = 237,
     .digito = 2, .nome = u"UNICRED SC (BRADESCO)", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 3, .codParametroMovimento = u"MX", .multFinal = 7},
    {.caso = "cobBancoAlfa", .tipo = T::cobBancoAlfa, .classe = typeid(TZuvoBancoAlfa), .numero = 25, .digito = 2,
     .nome = u"BANCO ALFA S.A.", .tamNossoNum = 11, .tamAgencia = 5, .tamConta = 7, .tamCarteira = 2,
     .codParametroMovimento = u"32", .multFinal = 7},
    {.caso = "cobBancoDoBrasilAPI", .tipo = T::cobBancoDoBrasilAPI, .classe = typeid(TZuvoBancoBrasil), .numero = 1,
     .digito = 9, .nome = u"Banco do Brasil", .tamNossoNum = 0, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .moraAceitos = u"123"},
    {.caso = "cobBancoDoBrasilWS", .tipo = T::cobBancoDoBrasilWS, .classe = typeid(TZuvoBancoBrasil), .numero = 1,
     .digito = 9, .nome = u"Banco do Brasil", .tamNossoNum = 0, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .moraAceitos = u"123"},
    // Built on Cresol SC/RS: its own number, so no correspondent, but the parent's sizes.
    {.caso = "cobBancoCresol", .tipo = T::cobBancoCresol, .classe = typeid(TZuvoBancoCresol), .numero = 133,
     .digito = 3, .nome = u"Cresol", .tamNossoNum = 11, .tamAgencia = 5, .tamConta = 7, .tamCarteira = 2,
     .correspondente = 0, .versaoArquivo = 84, .versaoLote = 42, .moraAceitos = u"012"},
    {.caso = "cobMoneyPlus", .tipo = T::cobMoneyPlus, .classe = typeid(TZuvoBancoBradescoMoneyPlus), .numero = 274,
     .digito = 7, .nome = u"MONEYPLUS", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2,
     .versaoArquivo = 84, .versaoLote = 42, .densidade = u"06250", .codParametroMovimento = u"MX",
     .multInicial = 2, .multFinal = 7},
    {.caso = "cobBancoC6", .tipo = T::cobBancoC6, .classe = typeid(TZuvoBancoC6), .numero = 336, .digito = 0,
     .nome = u"C6BANK", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2, .versaoArquivo = 22,
     .versaoLote = 0, .multInicial = 2, .multFinal = 7},
    {.caso = "cobBancoRendimento", .tipo = T::cobBancoRendimento, .classe = typeid(TZuvoBancoRendimento),
     .numero = 633, .digito = 2, .nome = u"RENDIMENTO", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2},
    {.caso = "cobBancoInter", .tipo = T::cobBancoInter, .classe = typeid(TZuvoBancoInter), .numero = 77,
     .digito = 9, .nome = u"INTER", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 9, .tamCarteira = 3,
     .moraAceitos = u"012"},
    {.caso = "cobBancoSofisaSantander", .tipo = T::cobBancoSofisaSantander,
     .classe = typeid(TZuvoBancoSofisaSantander), .numero = 33, .digito = 7, .nome = u"Banco Sofisa",
     .tamNossoNum = 12, .tamAgencia = 4, .tamConta = 10, .tamCarteira = 4, .correspondente = 637},
    {.caso = "cobBS2", .tipo = T::cobBS2, .classe = typeid(TZuvoBancoBS2), .numero = 218, .digito = 6,
     .nome = u"Banco Bs2", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 8, .tamCarteira = 2, .versaoArquivo = 1,
     .moraAceitos = u"012"},
    {.caso = "cobPenseBankAPI", .tipo = T::cobPenseBankAPI, .classe = typeid(TZuvoBancoPenseBank), .numero = 1,
     .digito = 9, .nome = u"Pense Bank", .tamNossoNum = 0, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .moraAceitos = u"123"},
    {.caso = "cobBTGPactual", .tipo = T::cobBTGPactual, .classe = typeid(TZuvoBancoBTGPactual), .numero = 208,
     .digito = 1, .nome = u"BTG Pactual", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 2,
     .versaoArquivo = 103, .versaoLote = 60, .densidade = u"01600", .tamNumeroDocumento = 20, .multFinal = 7},
    {.caso = "cobBancoOriginal", .tipo = T::cobBancoOriginal, .classe = typeid(TZuvoBancoOriginal), .numero = 212,
     .digito = 7, .nome = u"ORIGINAL", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 3},
    {.caso = "cobBancoVotorantim", .tipo = T::cobBancoVotorantim, .classe = typeid(TZuvoBancoVotorantim),
     .numero = 655, .digito = 6, .nome = u"Banco Votorantim", .tamNossoNum = 10, .tamAgencia = 5, .tamConta = 10,
     .tamCarteira = 1, .versaoArquivo = 87, .versaoLote = 45},
    {.caso = "cobBancoPefisa", .tipo = T::cobBancoPefisa, .classe = typeid(TZuvoBancoPefisa), .numero = 174,
     .digito = 0, .nome = u"PEFISA", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 12, .tamCarteira = 2,
     .versaoArquivo = 22, .versaoLote = 0, .multInicial = 2, .multFinal = 7},
    {.caso = "cobBancoFibra", .tipo = T::cobBancoFibra, .classe = typeid(TZuvoBancoFibra), .numero = 224,
     .digito = 0, .nome = u"FIBRA", .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 9, .tamCarteira = 3,
     .versaoArquivo = 22, .versaoLote = 0,
     .orientacoes = u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."},
    // Built on Itau: everything but the name and the correspondent is Itau's.
    {.caso = "cobBancoSofisaItau", .tipo = T::cobBancoSofisaItau, .classe = typeid(TZuvoBancoSofisaItau),
     .numero = 341, .digito = 7, .nome = u"BANCO SOFISA SA", .tamNossoNum = 8, .tamAgencia = 4, .tamConta = 5,
     .tamCarteira = 3, .correspondente = 637, .versaoArquivo = 40, .versaoLote = 30, .densidade = u"0",
     .moraAceitos = u"1235", .tamNumeroDocumento = 10, .multInicial = 1, .multFinal = 2, .multAtual = 2},
    {.caso = "cobBancoIndustrialBrasil", .tipo = T::cobBancoIndustrialBrasil,
     .classe = typeid(TZuvoBancoIndustrialBrasil), .numero = 604, .digito = 1, .nome = u"BCO INDUSTRIAL",
     .tamNossoNum = 10, .tamAgencia = 4, .tamConta = 7, .tamCarteira = 3},
    // Bradesco's values under a name of its own, which its refusals give.
    {.caso = "cobBancoAthenaBradesco", .tipo = T::cobBancoAthenaBradesco, .classe = typeid(TZuvoBancoAthenaBradesco),
     .numero = 237, .digito = 2, .nome = u"ATHENA BANCO (BRADESCO)", .tamNossoNum = 11, .tamAgencia = 4, .tamConta = 7,
     .tamCarteira = 2, .versaoArquivo = 84, .versaoLote = 42, .densidade = u"06250", .codParametroMovimento = u"MX",
     .multFinal = 7},
};

// The guidance list's text, without the line break that ends its last line.
std::u16string TextoOrientacoes(TZuvoBanco& banco) {
  // Taken as a copy that can be shortened without touching the bank's own list.
  std::u16string texto = banco.OrientacoesBanco().Text();
  // The size test comes first because the sizes are unsigned: for an empty text, size() - 2 would
  // wrap round and compare would throw. One break is removed at most, so "A\r\nB\r\n" becomes
  // "A\r\nB" and inner breaks and trailing spaces remain part of the comparison.
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, u"\r\n") == 0) texto.resize(texto.size() - 2);
  return texto;
}

// Carries no state of its own: each test builds a fresh boleto, and the row arrives through
// GetParam. Both TEST_P bodies run once for each row.
class IdentidadeBanco : public ::testing::TestWithParam<Identidade> {};

// Selects the kind on a new boleto and compares what the bank then reports with the row, field by
// field. The checks are EXPECT, so one run shows all the values that differ.
TEST_P(IdentidadeBanco, ConstrutorDaClasseDoTipo) {
  const Identidade& e = GetParam();
  TZuvoBoleto boleto;
  // Refers to the facade, which is the same object before and after the kind is chosen. The layout
  // class behind it changes, so it is fetched through BancoClass() again wherever needed.
  TZuvoBanco& banco = boleto.Banco();
  // Has to come before all the checks, as this call puts the layout class of the kind in place.
  banco.SetTipoCobranca(e.tipo);

  // Not implied by the class check: three kinds share TZuvoBancoBrasil, so the class alone would
  // not show which one was stored.
  EXPECT_EQ(banco.TipoCobranca(), e.tipo);
  // typeid on a reference to a polymorphic object gives its dynamic type, and the match is exact.
  // A cobBancoCresol built as its parent TZuvoBancoCresolSCRS would fail here, where a
  // dynamic_cast would not tell a derived class from its base.
  EXPECT_EQ(std::type_index(typeid(banco.BancoClass())), e.classe);
  EXPECT_EQ(banco.Numero(), e.numero);
  EXPECT_EQ(banco.Digito(), e.digito);
  // The expected pointer is turned into a string so that characters are compared and not
  // addresses; the other text fields do the same.
  EXPECT_EQ(banco.Nome(), std::u16string(e.nome));
  // Where a row omits a size, the base layout's value is what is checked, so a constructor that
  // starts setting one makes the row fail until it is stated.
  EXPECT_EQ(banco.TamanhoMaximoNossoNum(), e.tamNossoNum);
  EXPECT_EQ(banco.TamanhoAgencia(), e.tamAgencia);
  EXPECT_EQ(banco.TamanhoConta(), e.tamConta);
  EXPECT_EQ(banco.TamanhoCarteira(), e.tamCarteira);
  // Also catches an inherited value that should have gone: cobBancoCresol derives from a class
  // with 133 here and expects 0.
  EXPECT_EQ(banco.NumeroCorrespondente(), e.correspondente);
  EXPECT_EQ(banco.LayoutVersaoArquivo(), e.versaoArquivo);
  EXPECT_EQ(banco.LayoutVersaoLote(), e.versaoLote);
  EXPECT_EQ(banco.DensidadeGravacao(), std::u16string(e.densidade));
  // Compares the whole list, so the same codes in another order would fail.
  EXPECT_EQ(banco.CodigosMoraAceitos(), std::u16string(e.moraAceitos));
  EXPECT_EQ(banco.CodigosGeracaoAceitos(), std::u16string(e.geracaoAceitos));
  EXPECT_EQ(banco.TamanhoNumeroDocumento(), e.tamNumeroDocumento);
  // A constant and not a field, because all rows share the value 2. A bank with other precision
  // would need a member in Identidade.
  EXPECT_EQ(banco.CasasDecimaisMoraJuros(), 2);
  // From here to the weights, the values are asked of the layout class and not of the facade.
  EXPECT_EQ(banco.BancoClass().CodParametroMovimento(), std::u16string(e.codParametroMovimento));
  EXPECT_EQ(banco.BancoClass().ModuloMultiplicadorInicial(), e.multInicial);
  EXPECT_EQ(banco.BancoClass().ModuloMultiplicadorFinal(), e.multFinal);
  EXPECT_EQ(banco.BancoClass().ModuloMultiplicadorAtual(), e.multAtual);
  // Goes through the helper so that rows need not end with a line break.
  EXPECT_EQ(TextoOrientacoes(banco), std::u16string(e.orientacoes));
}

// Every layout: each interest and generation code of its lists is taken alone, and any two of them
// together are refused, for a record's one column would carry only the first.
TEST_P(IdentidadeBanco, CodigosDeMoraEGeracaoUmDeCadaVez) {
  // Supplies both the kind to select and the two lists of codes to try, so a change to a list in
  // the table changes what is tried here.
  const Identidade& e = GetParam();
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(e.tipo);
  // Created after the kind is chosen, so the codes are tried while the bank of this row is the one
  // in force.
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  // Pairs each list with the setter that has to honour it, so one loop body serves both kinds of
  // code.
  const struct {
    // A string and not the row's pointer: the range loops below need an object with a known length
    // and must not visit the terminator.
    std::u16string lista;
    // Both setters have the same signature, which lets them share this pointer-to-member type. It
    // is called as (t.*define)(...), and the inner parentheses are required by operator
    // precedence.
    void (TZuvoTitulo::*define)(const std::u16string&);
  } codigos[] = {{e.moraAceitos, &TZuvoTitulo::SetCodigoMora}, {e.geracaoAceitos, &TZuvoTitulo::SetCodigoGeracao}};
  // With the base lists, "12" and ten digits, this makes 2 + 10 single codes and 4 + 100 pairs.
  for (const auto& [lista, define] : codigos) {
    // The parentheses matter: std::u16string(1, c) is one copy of c, while braces would build a
    // string of two characters, the first with the value 1. The code is converted to char for the
    // message, as streams do not print char16_t as a character.
    for (const char16_t c : lista) EXPECT_NO_THROW((t.*define)(std::u16string(1, c))) << char(c);
    // Ordered pairs, including a code with itself: the list "12" gives 11, 12, 21 and 22. Pairs in
    // list order are the telling ones, because "12" is a substring of the list and a plain search
    // for the whole value would accept it. Each try must throw, and the same title serves
    // throughout since nothing here reads its codes back.
    for (const char16_t a : lista)
      for (const char16_t b : lista) EXPECT_THROW((t.*define)(std::u16string{a, b}), Exception) << char(a) << char(b);
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsTipos, IdentidadeBanco, ::testing::ValuesIn(kIdentidades),
                         [](const ::testing::TestParamInfo<Identidade>& info) { return std::string(info.param.caso); });

// A plain TEST, run once over the whole table and not once per row. ASSERT on the size ends it
// before the loop when the count is off. Adding a kind means a new row at the end, a new count
// here and a new first value in the test below, where 54 stands for the first ordinal past the
// table.
TEST(IdentidadeBanco, TabelaCobreOsCinquentaEQuatroTipos) {
  // One row per kind, in ordinal order, so a kind added to the enumeration cannot go untested.
  ASSERT_EQ(std::size(kIdentidades), 54u);
  // Index and ordinal have to agree from 0, cobNenhum, to 53, cobBancoAthenaBradesco. A swapped
  // pair of rows fails twice, each time with the name of the row found there.
  for (size_t i = 0; i < std::size(kIdentidades); ++i)
    EXPECT_EQ(static_cast<size_t>(kIdentidades[i].tipo), i) << kIdentidades[i].caso;
}

// Pins the behaviour for a value outside the enumeration, such as one read from stored settings:
// the base layout is built and nothing is thrown.
TEST(IdentidadeBanco, TipoAlemDoUltimoCriaOLayoutBase) {
  // Tries the first ordinal past the last kind, where an off-by-one in a range check would show,
  // and one far beyond it.
  for (int valor : {54, 99}) {
    TZuvoBoleto boleto;
    TZuvoBanco& banco = boleto.Banco();
    // Starts from a bank with values of its own. On a fresh boleto the base values might be there
    // already, and an ignored second call would go unnoticed.
    banco.SetTipoCobranca(T::cobItau);
    // The cast is needed because no enumerator has these values.
    banco.SetTipoCobranca(static_cast<T>(valor));
    // An exact match with the base class, so neither the previous class nor any derived one
    // passes.
    EXPECT_EQ(std::type_index(typeid(banco.BancoClass())), std::type_index(typeid(TZuvoBancoClass))) << valor;
    // This and the next two checks tell the base layout from cobItau, whose row has 341, another
    // name and a size of 8.
    EXPECT_EQ(banco.Numero(), 0) << valor;
    EXPECT_EQ(banco.Nome(), u"Não definido") << valor;
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 10) << valor;
  }
}

}  // namespace
}  // namespace tavro
