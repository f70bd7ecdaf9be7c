// The regional and mid-size banks' remittances as the banks read them: Banestes, Banese, Safra (and
// Safra through Bradesco), Banco do Nordeste, BRB and Banco da Amazônia.

#include <string>

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

constexpr Registro kDetalhe = Tipo('1');

// Banestes' ASBACE detail (Banese writes the same records). The fine: 73 "0" an amount in reais,
// "1" a rate of the title's value (Anexo XVIII); interest: 161 (Anexo IX), from the day after the
// due date; "P6" a protest in calendar days at 159-160, "P7" none, "00" the beneficiary's
// registration (Anexo VIII). The guarantor's name goes in its own record, 109-110 "24".
// The guarantor's record (109-110 "24") repeats the detail's first 92 columns and the document's
// number, due date and value; where it goes alone, as the instruction that includes or changes
// the guarantor, the detail's other fields are not in it.
std::vector<Campo> DetalheASBACE(const char* codigosJuros) {
  constexpr const char* kDetalheSo = "109-110!=24";
  return {
      {kDetalhe, 73, 73, MultaCodigo, "0=Valor 1=Percentual"},
      {kDetalhe, 74, 82, MultaValor, "2"},
      {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
      {kDetalhe, 94, 107, AvalistaDocumento, "", kDetalheSo},
      {kDetalhe, 111, 120, NumeroDocumento},
      {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
      // "000" and the value's 10 digits in the detail, its 13 in the guarantor's record.
      {kDetalhe, 127, 139, ValorTitulo, "2"},
      {kDetalhe, 157, 158, Instrucao, "00=Nenhum P6=ProtestoCorridos@159-160 P7=Nenhum", kDetalheSo},
      {kDetalhe, 161, 161, JurosCodigo, codigosJuros, kDetalheSo},
      {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
      {kDetalhe, 162, 173, JurosValor, "2", kDetalheSo},
      {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
      {kDetalhe, 174, 179, DescontoData, "ddmmyy", kDetalheSo},
      {kDetalhe, 180, 192, DescontoValor, "2", kDetalheSo},
      {kDetalhe, 206, 218, AbatimentoValor, "2", kDetalheSo},
      {kDetalhe, 352, 391, Mensagem, "", kDetalheSo},
      {kDetalhe, 140, 179, AvalistaNome, "", "109-110=24"},
      {kDetalhe, 259, 272, AvalistaDocumento, "", "109-110=24"},
  };
}


// Safra CNAB 400 (notes 6.1.5 and 6.1.6, the same for both instructions): "02 - Devolver, se não
// pago, até 15 dias após o vencimento", "03 - ... até 30 dias", "07 - Não protestar", "16 - Multa"
// (the fine's rows below); the second instruction "10" with the protest days at 106-107.
constexpr const char* kInstrucaoSafra1 = "00=Nenhum 02=Baixar:15 03=Baixar:30 07=Nenhum 16=Nenhum";
constexpr const char* kInstrucaoSafra2 = "00=Nenhum 02=Baixar:15 03=Baixar:30 07=Nenhum 10=ProtestoCorridos@106-107";

// BRB (its own format, no manual kept): the Part's instructions, "09" the protest with its term.
constexpr const char* kInstrucaoBRB1 = "00=Nenhum 01=Nenhum 03=Nenhum 13=Nenhum 94=Nenhum 09=ProtestoCorridos@278-279";
constexpr const char* kInstrucaoBRB2 = "00=Nenhum 01=Nenhum 03=Nenhum 13=Nenhum 94=Nenhum 09=ProtestoCorridos@282-283";

// Banco do Nordeste, 392-393: "o número de dias em atraso para envio do título para protesto. Para
// que o título não seja protestado, preencher com 99."
const char* PrazoProtestoNordeste() {
  static const std::string codigos = [] {
    std::string r;
    for (int d = 1; d <= 98; ++d)
      r += (d < 10 ? "0" : "") + std::to_string(d) + "=ProtestoCorridos:" + std::to_string(d) + " ";
    return r + "99=Nenhum";
  }();
  return codigos.c_str();
}

// The collection segments of FEBRABAN's standard as a bank takes them unchanged: C018, C021 (the
// bank's `descontos`), C026, C028 (the bank's `baixas`), and the guarantor of segment Q.
std::vector<Campo> SegmentosFebraban(int documentoFim, const char* descontos, const char* baixas) {
  return {
      {P, 63, documentoFim, NumeroDocumento},
      {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},
      // C019 "deverá ser maior que a Data de Vencimento" (Banestes' note 01 refuses one before it):
      // the first day of interest.
      {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
      {P, 127, 141, JurosValor, "2"},
      {P, 142, 142, DescontoCodigo, descontos},
      {P, 143, 150, DescontoData, "ddmmyyyy"},
      {P, 151, 165, DescontoValor, "2"},
      {P, 181, 195, AbatimentoValor, "2"},
      {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
      {P, 222, 223, ProtestoDias},
      {P, 224, 224, BaixaCodigo, baixas},
      {P, 225, 227, BaixaDias},
      {Q, 155, 169, AvalistaDocumento},
      {Q, 170, 209, AvalistaNome},
  };
}

// Segment R's fine (G073 in the bank's `multas`, G074, G075).
std::vector<Campo> MultaSegmentoR(const char* multas) {
  return {
      {R, 66, 66, MultaCodigo, multas},
      // G074 "a partir da qual": the due date itself would charge a payment on time.
      {R, 67, 74, MultaData, "ddmmyyyy >vencimento"},
      {R, 75, 89, MultaValor, "2"},
  };
}

// Segment R: the second and third discounts in C021's codes, and the fine.
std::vector<Campo> SegmentoR(const char* multas) {
  return Junta({{
          {R, 18, 18, Desconto2Codigo, kDescontoC021},
          {R, 19, 26, Desconto2Data, "ddmmyyyy"},
          {R, 27, 41, Desconto2Valor, "2"},
          {R, 42, 42, Desconto3Codigo, kDescontoC021},
          {R, 43, 50, Desconto3Data, "ddmmyyyy"},
          {R, 51, 65, Desconto3Valor, "2"},
      }, MultaSegmentoR(multas)});
}

// The CNAB 400 detail's "Juros de mora por dia de atraso" (161-173), from the day after the due
// date, and its discount as an amount up to its date (174-179 and 180-192).
std::vector<Campo> JurosDiaEDesconto400() {
  return {
      {kDetalhe, 0, 0, JurosCodigo, "ValorDia"},
      {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
      {kDetalhe, 161, 173, JurosValor, "2"},
      {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
      {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
      {kDetalhe, 180, 192, DescontoValor, "2"},
  };
}

// FEBRABAN's C021 kinds up to a date, which Safra, Banco da Amazônia and Citibank take.
constexpr const char* kDescontoAteData = "0=Nenhum 1=ValorAteData 2=PercentualAteData";

const bool kRegistrado = RegistraLeituras({
    {{cobBanestes},
     c400,
     "banestes-cnab400.txt",
     // Anexo IX: "0" the amount a day, "1" the monthly rate ("9", the contract's rate, is never
     // written).
     Junta({DetalheASBACE("0=ValorDia 1=TaxaMensal"), {
              // Anexo IV whole; 75 and 76, the message records, have no kind.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "07=AlterarUsoEmpresa 08=AlterarSeuNumero 09=Protestar 10=NaoProtestar "
               "11=NaoCobrarJurosMora|DispensarJuros 12=ConcederDesconto 13=CancelarDesconto 14=AlterarDesconto "
               "15=AlterarMulta 16=DispensarMulta 17=AlterarJurosMora "
               "18=SustarProtesto|SustarProtestoManterCarteira|CancelarInstrucaoProtesto 19=AlterarValorAbatimento "
               "20=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
               "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 24=AlterarDadosSacadorAvalista "
               "34=BaixaporPagtoDiretoCedente 75=- 76=-"},
              // Anexo VII, the codes of a boleto the beneficiary prints.
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 04=CS 05=RC 10=LC 11=DS 99=OU", "109-110!=24"},
          }})},
    {{cobBanese},
     c400,
     // No Banese manual is kept: its records are Banestes' ASBACE records, and its Part writes
     // "9" at 161 for a title without interest, the Part's instructions at 109-110 and no kind of
     // document.
     "the Banese CNAB 400 Part, over banestes-cnab400.txt",
     Junta({DetalheASBACE("0=ValorDia 1=TaxaMensal 9=Nenhum"), {
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "08=AlterarNumeroControle 09=Protestar 18=CancelarInstrucaoProtesto "
               "20=CancelarInstrucaoProtestoBaixa 31=OutrasOcorrencias"},
          }})},
    {{cobBanestes},
     c240,
     "banestes-cnab240.txt",
     // Anexos XII (interest: "1" a day, "2" a monthly rate, "3" none), XIII, XVI, XVII and XIX are
     // FEBRABAN's codes ("0", the beneficiary's registration, is never written at 221); Anexo XXI:
     // "as mensagens 5 a 9 prevalecem sobre as anteriores" (segment R's 3 and 4).
     Junta({SegmentosFebraban(77, kDescontoC021, "1=Baixar 2=Nenhum"), SegmentoR("0=Nenhuma 1=Valor 2=Percentual"), {
              {S, 19, 58, Mensagem},
              {S, 59, 98, Mensagem},
              {S, 99, 138, Mensagem},
              {S, 139, 178, Mensagem},
              {S, 179, 218, Mensagem},
              // Anexo XV whole. 30 and 33 carry what no field of a title holds (the payer's
              // occurrence the beneficiary refuses, the data of a credit split): the host cannot ask
              // them, and their kinds are refused naming it.
              {P, 16, 17, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "07=ConcederDesconto 08=CancelarDesconto 09=Protestar "
               "10=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
               "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 12=AlterarJurosMora "
               "13=DispensarJuros|NaoCobrarJurosMora 14=AlterarMulta 15=DispensarMulta 16=AlterarDesconto "
               "18=AlterarValorAbatimento 21=AlterarNumeroTituloBeneficiario "
               "23=AlterarDadosPagador|AlterarNomeEnderecoSacado 24=AlterarDadosSacadorAvalista "
               "30=RecusaAlegacaoPagador|RecusaAlegacaoSacado "
               "31=AlterarOutrosDados 33=AlterarDadosRateioCredito 34=PedidoCancelamentoDadosRateioCredito 35=PedidoDesagendamentoDebietoAutom "
               "40=TransferenciaCarteira"},
              {P, 78, 85, Vencimento, "ddmmyyyy"},
              {P, 86, 100, ValorTitulo, "2"},
              // Anexo XI.
              {P, 107, 108, Especie,
               "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM "
               "15=TS 16=NS 17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 99=OU"},
          }})},
    {{cobBanese},
     c240,
     // No Banese manual is kept: its Part writes FEBRABAN's segments P, Q and R, read with
     // FEBRABAN's codes (C018, C021, C026, C028, G073).
     "the Banese CNAB 240 Part, over febraban-cnab240-v10-btg.txt",
     Junta({SegmentosFebraban(77, kDescontoC021, "1=Baixar 2=Nenhum"), SegmentoR("0=Nenhuma 1=Valor 2=Percentual"), {
              // C004, less the codes whose datum no segment the layout writes carries.
              {P, 16, 17, Movimento,
               "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
               "06=AlterarVencimento 07=ConcederDesconto 08=CancelarDesconto 09=Protestar "
               "10=SustarProtestoBaixarTitulo 11=SustarProtestoManterCarteira 12=AlterarJurosMora "
               "13=DispensarJuros 14=AlterarMulta 15=DispensarMulta 16=AlterarDesconto 17=NaoConcederDesconto "
               "18=AlterarValorAbatimento 20=DispensarPrazoLimiteRecebimento 21=AlterarNumeroTituloBeneficiario "
               "22=AlterarControleParticipante 23=AlterarDadosPagador 24=AlterarDadosSacadorAvalista "
               "31=AlterarOutrosDados 34=PedidoCancelamentoDadosRateioCredito 35=PedidoDesagendamentoDebietoAutom "
               "41=CancelarInstrucaoProtesto 42=AlterarEspecieTitulo 47=AlteracaoValorNominal"},
              {P, 78, 85, Vencimento, "ddmmyyyy"},
              {P, 86, 100, ValorTitulo, "2"},
              // FEBRABAN's C015 from CH to CPR, as the Part's segment P writes them.
              {P, 107, 108, Especie,
               "01=CH 02=DM 03=DMI 04=DS 05=DSI 06=DR 07=LC 08=NCC 09=NCE 10=NCI 11=NCR 12=NP 13=NPR 14=TM "
               "15=TS 16=NS 17=RC 18=FAT 19=ND 20=AP 21=ME 22=PC 23=NF 24=DD 25=CPR"},
          }})},
    // Safra through Bradesco writes Safra's detail as it is.
    {{cobBancoSafra, cobSafraBradesco},
     c400,
     "safra-2016.txt",
     // "Juros De Mora Por Dia De Atraso"; 72-101 are blanks: no date of its own.
     Junta({JurosDiaEDesconto400(), {
              {kDetalhe, 111, 120, NumeroDocumento},
              {kDetalhe, 157, 158, Instrucao, kInstrucaoSafra1},
              {kDetalhe, 159, 160, Instrucao, kInstrucaoSafra2},
              // 6.1.8: with 16 in the first instruction, "206 a 211 a data a partir da qual a multa
              // deve ser cobrada, 212 a 215 o percentual referente à multa no formato 99v99".
              {kDetalhe, 206, 218, AbatimentoValor, "2", "157-158!=16"},
              {kDetalhe, 0, 0, MultaCodigo, "Percentual"},
              // "a partir da qual": the due date itself would charge a payment on time.
              {kDetalhe, 206, 211, MultaData, "ddmmyy >vencimento", "157-158=16"},
              {kDetalhe, 212, 215, MultaValor, "2", "157-158=16"},
              {kDetalhe, 352, 381, AvalistaNome},
              // 6.1.3 whole; 92, Não Negativar Automaticamente, has no kind.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "08=AlterarSeuNumero|AlterarNumeroControle 09=Protestar 10=NaoProtestar "
               "11=NaoCobrarJurosMora|DispensarJuros 16=CobrarJurosMora 31=AlterarValorTitulo|AlteracaoValorNominal "
               "90=PedidoNegativacao 91=ExcluirNegativacaoManterEmCarteira 92=-"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              // 6.1.4, with the component's abbreviations.
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 05=RC 09=DS"},
          }})},
    {{cobBancoSafra},
     c240,
     // No Safra CNAB 240 manual is kept: its Part writes FEBRABAN's segments, read with FEBRABAN's
     // codes; the write-off's code, numeric, is zero without a write-off.
     "the Safra CNAB 240 Part, over febraban-cnab240-v10-btg.txt",
     Junta({SegmentosFebraban(77, kDescontoAteData, "0=Nenhum 1=Baixar 2=Nenhum"),
            MultaSegmentoR("0=Nenhuma 1=Valor 2=Percentual"),
            {
                {R, 100, 139, Mensagem},
                {R, 140, 179, Mensagem},
                // The Part's movement codes and kinds of document.
                {P, 16, 17, Movimento,
                 "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
                 "07=AlterarControleParticipante 08=AlterarNumeroControle 09=Protestar 10=ConcederDesconto "
                 "11=CancelarDesconto 18=CancelarInstrucaoProtesto 31=AlterarOutrosDados 98=NaoProtestar"},
                {P, 78, 85, Vencimento, "ddmmyyyy"},
                {P, 86, 100, ValorTitulo, "2"},
                {P, 107, 108, Especie, "02=DM 04=DS 12=NP 13=NR 17=RC 20=AP 97=CH 98=ND"},
            }})},
    {{cobBancoDoNordeste},
     c400,
     "nordeste-cnab400.txt",
     // "Juros de um Dia".
     Junta({JurosDiaEDesconto400(), {
              // "Taxa - Multa: Percentual da multa por atraso", whole; no date of its own.
              {kDetalhe, 0, 0, MultaCodigo, "Percentual"},
              {kDetalhe, 32, 33, MultaValor, "0"},
              {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
              {kDetalhe, 0, 0, Desconto2Codigo, "ValorAteData"},
              {kDetalhe, 81, 86, Desconto2Data, "ddmmyy"},
              {kDetalhe, 87, 99, Desconto2Valor, "2"},
              {kDetalhe, 111, 120, NumeroDocumento},
              {kDetalhe, 206, 218, AbatimentoValor, "2"},
              // "Mensagem do Cedente ou Nome do Sacador / Avalista".
              {kDetalhe, 352, 391, Mensagem},
              {kDetalhe, 392, 393, Instrucao, PrazoProtestoNordeste()},
              // Nota 3 whole; 12, 13 (a payer's occurrence put or taken away), 32, 33 (the title's
              // return to the beneficiary) and 99 (the titles still open) have no kind.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 06=AlterarVencimento "
               "07=AlterarUsoEmpresa|AlterarNumeroControle 08=AlterarSeuNumero 09=Protestar 10=NaoProtestar "
               "12=- 13=- 31=AlterarOutrosDados|OutrasOcorrencias 32=- 33=- 99=-"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              // Nota 5; 04 (Carnê) has no abbreviation in the manual.
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=CH 04=CN 05=RC 06=DS 19=OU"},
          }})},
    {{cobBRB},
     c400,
     // No BRB manual is kept: its Part's detail, which begins with "01".
     "the BRB CNAB 400 Part",
     {
         {Tipo('0'), 123, 135, NumeroDocumento},
         // Interest kind "50", an amount a day, from the day after the due date.
         {Tipo('0'), 222, 223, JurosCodigo, "00=Nenhum 50=ValorDia"},
         {Tipo('0'), 0, 0, JurosData, "DiaSeguinte"},
         {Tipo('0'), 224, 237, JurosValor, "2"},
         {Tipo('0'), 238, 251, AbatimentoValor, "2"},
         // Discount kind "53", an amount up to its date.
         {Tipo('0'), 252, 253, DescontoCodigo, "00=Nenhum 53=ValorAteData"},
         {Tipo('0'), 254, 261, DescontoData, "ddmmyyyy"},
         {Tipo('0'), 262, 275, DescontoValor, "2"},
         {Tipo('0'), 276, 277, Instrucao, kInstrucaoBRB1},
         {Tipo('0'), 280, 281, Instrucao, kInstrucaoBRB2},
         // The fine's percentage under its instruction "03", from the day after the due date.
         {Tipo('0'), 0, 0, MultaCodigo, "Percentual"},
         {Tipo('0'), 284, 288, MultaValor, "2", "280-281=03"},
         {Tipo('0'), 0, 0, MultaData, "DiaSeguinte"},
         // The detail opens with "01" and has no other movement field: it registers its title.
         {Tipo('0'), 1, 2, Movimento, "01=Registrar"},
         {Tipo('0'), 188, 195, Vencimento, "ddmmyyyy"},
         {Tipo('0'), 196, 209, ValorTitulo, "2"},
         // 39 for every kind but the four the Part names.
         {Tipo('0'), 145, 146, Especie, "21=DM 22=NP 25=RC 31=DP 39=OU"},
     }},
    {{cobBancoDaAmazonia},
     c240,
     // No Banco da Amazônia manual is kept: its Part writes FEBRABAN's segments, the fine as a
     // percentage.
     "the Banco da Amazônia CNAB 240 Part, over febraban-cnab240-v10-btg.txt",
     Junta({SegmentosFebraban(77, kDescontoAteData, "1=Baixar 2=Nenhum"), MultaSegmentoR("0=Nenhuma 2=Percentual"), {
              // The Part's movement codes: 31 also the change of other data, whose write-off code 3
              // the Part writes.
              {P, 16, 17, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "07=ConcederDesconto 08=CancelarDesconto 09=Protestar 10=CancelarInstrucaoProtesto "
               "12=AlterarNomeEnderecoSacado 31=DispensarJuros|AlterarOutrosDados"},
              {P, 78, 85, Vencimento, "ddmmyyyy"},
              {P, 86, 100, ValorTitulo, "2"},
              {P, 107, 108, Especie, "02=DM 04=DS 12=NP 16=NS 17=RC 19=ND"},
          }})},
});

// The numeric columns of every record the layouts write, as their manuals picture them ("N",
// "Numérico", "9(n)"). Where no manual is kept the layout's Part pictures its records (BRB), or
// FEBRABAN's standard those of the Part's segments (Banese, Safra and Banco da Amazônia CNAB 240).
// Left out: a check digit or code the manual lets be a letter (Banco do Nordeste's wallet "I"),
// and a filler the manual marks "N" but fills with "Brancos" (Banestes' CNAB 240 header 215-240).
const std::vector<Figura> kFebraban240 = {
    {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
    {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
    {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 "
        "143-150 151-165 166-180 181-195 221 222-223 224 225-227 228-229 230-239"},
    {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
    // G073, the fine's code, is "Alfa" in the standard.
    {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
    {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
    {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
};

const bool kFiguras = RegistraFiguras({
    // 5.1.1 to 5.1.6 (the message records, 75 and 76, are not written). Banese's Part writes the
    // same records.
    {{cobBanestes, cobBanese},
     c400,
     "banestes-cnab400.txt",
     {
         {Cabecalho, "1 2 10-11 27-37 77-79 95-100 395-400"},
         {kDetalhe,
          "1 2-3 4-17 18-28 63-72 73 74-82 89-90 91-92 93 94-107 108 109-110 121-126 127-129 130-139 140-142 "
          "143-147 148-149 151-156 161 162-173 174-179 180-192 193-205 206-218 219-220 221-234 392-393 394 395-400",
          "109-110!=24"},
         // "Registro Sacador Avalista".
         {kDetalhe, "1 2-3 4-17 18-28 63-72 73 74-82 89-90 91-92 108 109-110 121-126 127-139 232-239 257-258 259-272 "
                    "395-400",
          "109-110=24"},
         {Trailer, "1 395-400"},
     }},
    // 5.1.1 to 5.1.6 and 5.1.10, 5.1.11 (segment Y-01 is not written).
    {{cobBanestes},
     c240,
     "banestes-cnab240.txt",
     {
         {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 71 72 143 144-151 152-157 158-163 164-166 167-171"},
         {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 72 184-191 192-199 200-207"},
         {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 36 38-47 58 59 61 62 78-85 86-100 101-105 106 107-108 110-117 118 "
             "119-126 127-141 142 143-150 151-165 166-180 181-195 221 222-223 224 225-227 228-229 230-239"},
         {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212 219-220 221-222"},
         {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 66 67-74 75-89 200-207 208-210 211-215 217-228 229 "
             "230 231"},
         {S, "1-3 4-7 8 9-13 16-17 18"},
         {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-49 50-55 56-72 73-75 76-81 82-98 99-101 102-107 108-124"},
         {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
     }},
    {{cobBanese, cobBancoSafra, cobBancoDaAmazonia},
     c240,
     "the layouts' CNAB 240 Parts, over febraban-cnab240-v10-btg.txt",
     kFebraban240},
    // 6.1 and 6.2 (its wallet, 108, may be the letter "I").
    {{cobBancoDoNordeste},
     c400,
     "nordeste-cnab400.txt",
     {
         {Cabecalho, "1 2 10-11 27-30 31-32 33-39 40 77-79 95-100 101-103 395-400"},
         {kDetalhe, "1 18-21 22-23 24-30 31 32-33 63-69 70 71-80 81-86 87-99 109-110 121-126 127-139 140-142 143-146 "
                    "148-149 151-156 157-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 392-393 "
                    "395-400"},
         {Trailer, "1 395-400"},
     }},
    // 6.1; the optional records 2 and 4 are not written.
    {{cobBancoSafra, cobSafraBradesco},
     c400,
     "safra-2016.txt",
     {
         {Cabecalho, "1 2 10-11 27-40 77-79 95-100 392-394 395-400"},
         {kDetalhe, "1 2-3 4-17 18-31 63-71 102 103-104 106-107 108 109-110 121-126 127-139 140-142 143-147 148-149 "
                    "151-156 157-158 159-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 389-391 "
                    "392-394 395-400"},
         {Trailer, "1 369-376 377-391 392-394 395-400"},
     }},
    // The Part's header of 39 characters, its detail, which begins with "01", and the base trailer.
    {{cobBRB},
     c400,
     "the BRB CNAB 400 Part",
     {
         {Cabecalho, "7-9 10-12 13-18 19 20-27 28-33 34-39"},
         {Tipo('0'), "1-2 3-5 6-11 12 114-121 137-144 145-146 147 148 149-150 151-153 188-195 196-209 210-221 222-223 "
                     "224-237 238-251 252-253 254-261 262-275 276-277 278-279 280-281 282-283 284-288"},
         {Trailer, "1 395-400"},
     }},
});

// The bank's answers to the instructions above, typed from each manual's table of return
// occurrences (the Part's where no manual is kept). The change of the guarantor, which the exports
// cannot give, is confirmed by 43 in Banestes' tables (and Banese's).
const bool kRespostas = RegistraRespostas({
    // Anexo XIII; "26 - Instrução rejeitada (Motivo na posição de 319 a 328 - Tabela A)".
    {{cobBanestes},
     c400,
     "banestes-cnab400.txt",
     "Baixar=09 ConcederAbatimento=12 AlterarValorAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "ConcederDesconto=07 CancelarDesconto=08 Protestar=19 SustarProtesto=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 "
     "AlterarSeuNumero=40 AlterarDadosPagador=42 AlterarNomeEnderecoSacado=42",
     "26:05"},
    // Anexo XXVII.
    {{cobBanestes},
     c240,
     "banestes-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 AlterarValorAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "ConcederDesconto=07 CancelarDesconto=08 Protestar=19 SustarProtestoBaixarTitulo=20 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 "
     "AlterarOutrosDados=27 PedidoCancelamentoDadosRateioCredito=34 PedidoDesagendamentoDebietoAutom=35 "
     "AlterarNumeroTituloBeneficiario=40 AlterarDadosPagador=42 AlterarNomeEnderecoSacado=42",
     "26:05"},
    // Banese's Part reads Banestes' codes.
    {{cobBanese},
     c400,
     "the Banese CNAB 400 Part",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtesto=20 CancelarInstrucaoProtestoBaixa=20 OutrasOcorrencias=27",
     "26"},
    {{cobBanese},
     c240,
     "the Banese CNAB 240 Part",
     "Baixar=09 ConcederAbatimento=12 AlterarValorAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "ConcederDesconto=07 CancelarDesconto=08 Protestar=19 ProtestoFinsFalimentares=19 "
     "SustarProtestoBaixarTitulo=20 SustarProtestoManterCarteira=20 CancelarInstrucaoProtesto=20 "
     "AlterarOutrosDados=27 PedidoCancelamentoDadosRateioCredito=34 PedidoDesagendamentoDebietoAutom=35 "
     "AlterarNumeroTituloBeneficiario=40 AlterarDadosPagador=42",
     "26"},
    // 6.2.2: a refused instruction comes back as "03", its reason at 105-107.
    {{cobBancoSafra, cobSafraBradesco},
     c400,
     "safra-2016.txt",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "AlterarSeuNumero=54 AlterarNumeroControle=54 AlterarValorTitulo=51 AlteracaoValorNominal=51 "
     "PedidoNegativacao=56 ExcluirNegativacaoManterEmCarteira=57",
     "03:026"},
    {{cobBancoSafra},
     c240,
     "the Safra Part",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtesto=20",
     "03"},
    // Nota 4; a refused instruction comes back with its code plus 50.
    {{cobBancoDoNordeste},
     c400,
     "nordeste-cnab400.txt",
     "Baixar=09 ConcederAbatimento=12 AlterarVencimento=14 Protestar=19 AlterarUsoEmpresa=21 "
     "AlterarNumeroControle=21 AlterarSeuNumero=22 AlterarOutrosDados=04 OutrasOcorrencias=04",
     "56"},
    {{cobBancoDaAmazonia},
     c240,
     "the Banco da Amazônia Part",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 CancelarInstrucaoProtesto=20",
     "26"},
});

}  // namespace
}  // namespace tavro::teste
