// The remittances of Banrisul, HSBC and Citibank as the banks read them.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

constexpr Registro kDetalhe = Tipo('1');

// Banrisul CNAB 400, 157-158 and 159-160: "09 – Protestar caso impago NN dias após o vencimento"
// and "15 – Devolver se impago após NN dias do vencimento", their days at 370-371; "18 – Após NN
// dias do vencimento, cobrar xx,x% de multa" (the fine's rows below); "23 – Não protestar".
constexpr const char* kInstrucaoBanrisul =
    "09=ProtestoCorridos@370-371 15=Baixar@370-371 18=Nenhum 23=Nenhum branco=Nenhum";

// HSBC CNAB 400, note 9, the same for both instructions: the fine's instructions (rows below) and
// the protest's, "75 - Protestar ...... dias corridos após o vencimento", "77 - ... dias úteis",
// "76" and "84" the same without a message, their days at 392-393.
constexpr const char* kInstrucaoHSBC =
    "00=Nenhum 15=Nenhum 19=Nenhum 24=Nenhum 73=Nenhum 75=ProtestoCorridos@392-393 77=ProtestoUteis@392-393 "
    "76=ProtestoUteis@392-393 84=ProtestoCorridos@392-393";
// The fine's: "15- Multa de ...... por cento após dia .../.../...", "19 - Multa de R$ _____ após ____
// dias corridos do vencimento", "24 - Multa de R$ _____ após o vencimento", "73- Multa de ..... por
// cento após ...... dias corridos do vencimento".
constexpr const char* kMultaHSBC = "15=Percentual 73=Percentual 19=Valor 24=Valor";

const bool kRegistrado = RegistraLeituras({
    {{cobBanrisul},
     c400,
     "banrisul-cnab400.txt",
     {
         {kDetalhe, 73, 104, Mensagem},  // Mensagem no bloqueto
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, kInstrucaoBanrisul},
         {kDetalhe, 159, 160, Instrucao, kInstrucaoBanrisul},
         // "Código de mora ... 0 – Valor diário; 1 – Taxa mensal", charged after the due date.
         {kDetalhe, 161, 161, JurosCodigo, "0=ValorDia 1=TaxaMensal"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 162, 173, JurosValor, "2"},
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
         {kDetalhe, 180, 192, DescontoValor, "2"},
         {kDetalhe, 206, 218, AbatimentoValor, "2"},
         // Instruction 18: "Informe a taxa nas posições 322-324, com apenas uma casa decimal.
         // Informe o número de dias nas posições 325-326. Se for igual a 00, considera-se 'Após o
         // vencimento'."
         {kDetalhe, 0, 0, MultaCodigo, "Percentual"},
         {kDetalhe, 322, 324, MultaValor, "1", "157-158=18"},
         {kDetalhe, 325, 326, MultaData, "apos", "157-158=18"},
         {kDetalhe, 322, 324, MultaValor, "1", "159-160=18"},
         {kDetalhe, 325, 326, MultaData, "apos", "159-160=18"},
         // "Código de ocorrência" whole. No kind names 12 and 13 (Desconto and Vendor) nor 18 to 21
         // (one field of the payer's each); 68, whose split of the credit no field of a title holds,
         // is refused naming it.
         {kDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
          "07=AlterarUsoEmpresa 08=AlterarSeuNumero 09=Protestar 10=SustarProtesto "
          "11=NaoCobrarJurosMora|DispensarJuros 12=- 13=- 16=AlterarNumeroDiasProtesto 17=ProtestoFinsFalimentares "
          "18=- 19=- 20=- 21=- 68=- 69=CancelarRateioCredito"},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
     }},
    {{cobBanrisul},
     c240,
     "banrisul-cnab240.txt",
     {
         {P, 63, 77, NumeroDocumento},
         // 27.3P "1 – Valor ao dia, 2 – Taxa mensal"; "zero" for no interest ("Para a carteira F
         // este campo deve ser zero, branco, 1 ou 2").
         {P, 118, 118, JurosCodigo, "0=Nenhum 1=ValorDia 2=TaxaMensal"},
         // 28.3P, the first day of interest ("assumirá a data do vencimento" without one).
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         {P, 127, 141, JurosValor, "2"},
         // 30.3P: codes 4 and 6 are reserved; "Para percentual será considerada uma casa decimal".
         {P, 142, 142, DescontoCodigo,
          "0=Nenhum 1=ValorAteData 2=PercentualAteData 3=ValorDiaCorrido 5=PercentualDiaCorrido"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "ValorAteData:2 PercentualAteData:1 ValorDiaCorrido:2 PercentualDiaCorrido:1"},
         {P, 181, 195, AbatimentoValor, "2"},
         // 36.3P "1 – Protestar dias corridos, 2 – Reservado, 3 – Não protestar".
         {P, 221, 221, ProtestoCodigo, "1=Corridos 3=Nenhum"},
         {P, 222, 223, ProtestoDias},
         // 38.3P "1 – Baixar/devolver, 2 – Reservado"; 39.3P in calendar days.
         {P, 224, 224, BaixaCodigo, "1=Baixar branco=Nenhum"},
         {P, 225, 227, BaixaDias},
         // 14.3R "1 – Valor fixo, 2 – Percentual ao mês, 3 – Percentual"; 16.3R "Para valor – serão
         // consideradas 2 casas decimais. Para taxa – será considerada 1 casa decimal."
         {R, 66, 66, MultaCodigo, "1=Valor 3=Percentual"},
         {R, 67, 74, MultaData, "ddmmyyyy >vencimento"},
         {R, 75, 89, MultaValor, "Valor:2 Percentual:1"},
         // 07.3P less the reserved codes (07, 08, 30); no kind names 12 and 13 (Desconto and Vendor).
         // 31 changes the payer's data of segment Q too.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "10=SustarProtesto|CancelarInstrucaoProtesto 12=- 13=- 15=ProtestoFinsFalimentares "
          "31=AlterarOutrosDados|OutrasOcorrencias|AlterarDadosPagador|AlterarNomeEnderecoSacado"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         // 24.3P less AD (Título de terceiros), which asks for the guarantor; AB and AC have no
         // abbreviation in the manual.
         {P, 107, 108, Especie, "02=DM 04=DS 07=LC 12=NP AA=CCB AB=AB AC=AC"},
     }},
    {{cobHSBC},
     c400,
     "hsbc-cnab400.txt",
     {
         // "Desconto Data-(2)", "Valor do Desconto-(2)" and the third: amounts up to their dates.
         {kDetalhe, 0, 0, Desconto2Codigo, "ValorAteData"},
         {kDetalhe, 74, 79, Desconto2Data, "ddmmyy"},
         {kDetalhe, 80, 90, Desconto2Valor, "2"},
         {kDetalhe, 0, 0, Desconto3Codigo, "ValorAteData"},
         {kDetalhe, 91, 96, Desconto3Data, "ddmmyy"},
         {kDetalhe, 97, 107, Desconto3Valor, "2"},
         {kDetalhe, 111, 120, NumeroDocumento},
         {kDetalhe, 157, 158, Instrucao, kInstrucaoHSBC},
         {kDetalhe, 159, 160, Instrucao, kInstrucaoHSBC},
         // Note 10: an amount a day, or "Posições 161 a 168 = Brancos, Posição 169 = Letra 'T',
         // Posições 170 a 173 = Taxa com 02 (duas) decimais" for a monthly rate; 161 is the
         // amount's first digit, or blank beside a rate.
         {kDetalhe, 161, 161, JurosCodigo, "0=ValorDia branco=TaxaMensal"},
         {kDetalhe, 0, 0, JurosData, "DiaSeguinte"},
         {kDetalhe, 161, 173, JurosValor, "2", "169!=T"},
         {kDetalhe, 170, 173, JurosValor, "2", "169=T"},
         {kDetalhe, 0, 0, DescontoCodigo, "ValorAteData"},
         {kDetalhe, 174, 179, DescontoData, "ddmmyy"},
         {kDetalhe, 180, 192, DescontoValor, "2"},
         // The fine in 206-218, as its instruction in either place says (note 9); 24 runs after the
         // due date.
         {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
         {kDetalhe, 157, 158, MultaCodigo, kMultaHSBC, "157-158=15|19|24|73"},
         {kDetalhe, 206, 211, MultaData, "ddmmyy >vencimento", "157-158=15"},
         {kDetalhe, 212, 215, MultaValor, "2", "157-158=15|73"},
         {kDetalhe, 206, 215, MultaValor, "2", "157-158=19|24"},
         {kDetalhe, 216, 218, MultaData, "apos", "157-158=19|73"},
         {kDetalhe, 159, 160, MultaCodigo, kMultaHSBC, "159-160=15|19|24|73"},
         {kDetalhe, 206, 211, MultaData, "ddmmyy >vencimento", "159-160=15"},
         {kDetalhe, 212, 215, MultaValor, "2", "159-160=15|73"},
         {kDetalhe, 206, 215, MultaValor, "2", "159-160=19|24"},
         {kDetalhe, 216, 218, MultaData, "apos", "159-160=19|73"},
         {kDetalhe, 352, 390, AvalistaNome},
         // The abatement of an abatement's instruction, in the field the fine takes otherwise.
         {kDetalhe, 206, 218, AbatimentoValor, "2", "109-110=04|05"},
         // Note 6 whole. No kind names apart 15 (a daily discount's cancellation), 48 (a change of
         // due date, which 06 takes), 50 and 51 (the electronic payer) and 95 (days to Serasa). Note
         // 8, the kinds of document.
         {kDetalhe, 109, 110, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=ProrrogarVencimento|AlterarVencimento "
          "07=AlterarControleParticipante 08=AlterarSeuNumero|AlterarNumeroControle 09=Protestar "
          "10=SustarProtesto|CancelarInstrucaoProtesto 11=NaoCobrarJurosMora|DispensarJuros 13=ConcederDesconto "
          "14=CancelarDesconto 15=- 48=- 49=AlterarNumeroDiasProtesto|AlterarPrazoProtesto 50=- 51=- "
          "57=ProtestoFinsFalimentares 93=NegativacaoSerasa 94=ExcluirNegativacaoSerasa 95=-"},
         {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
         {kDetalhe, 127, 139, ValorTitulo, "2"},
         {kDetalhe, 148, 149, Especie, "01=DP 02=NP 03=NS 05=RC 10=DS 08=SD 09=CE 98=PD"},
     }},
    {{cobCitiBank},
     c240,
     // The Citibank manual kept (citibank-cnab240.txt) is its payments layout (segments A, B and J):
     // the collection segments P and Q are FEBRABAN's; there is no segment R (no fine).
     "febraban-cnab240-v10-btg.txt, as the Citibank CNAB 240 Part writes it",
     {
         {P, 63, 72, NumeroDocumento},
         {P, 118, 118, JurosCodigo, "1=ValorDia 2=TaxaMensal 3=Nenhum"},
         // C019: "deverá ser maior que a Data de Vencimento".
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, "0=Nenhum 1=ValorAteData 2=PercentualAteData"},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},
         {P, 222, 223, ProtestoDias},
         {P, 224, 224, BaixaCodigo, "1=Baixar 2=Nenhum"},
         {P, 225, 227, BaixaDias},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         // The codes the layout's segment P has always written, FEBRABAN's C004 ones, and its one
         // kind of document.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 06=AlterarVencimento 07=ConcederDesconto 09=Protestar "
          "11=SustarProtesto|SustarProtestoManterCarteira"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},
         {P, 86, 100, ValorTitulo, "2"},
         {P, 107, 108, Especie, "03=DM"},
     }},
});

// The numeric columns of every record the layouts write, as their manuals picture them.
//
// Banrisul CNAB 400 ("Numérico", "numérico"): "Alinhamento de campos numéricos ... Quando não
// utilizados, devem permanecer em branco", so each optional numeric field holds digits or blanks,
// a picture of its own where it is not blank.
const std::vector<Figura> kBanrisul400 = {
    {Cabecalho, "27-39 95-100 395-400"},
    {kDetalhe, "1 18-30 63-72 121-126 127-139 140-142 148-149 151-156 219-220 221-234 327-334 395-400"},
    {kDetalhe, "157-158", "157-158!=branco"},
    {kDetalhe, "159-160", "159-160!=branco"},
    {kDetalhe, "161", "161!=branco"},
    {kDetalhe, "162-173", "162-173!=branco"},
    {kDetalhe, "174-179", "174-179!=branco"},
    {kDetalhe, "180-192", "180-192!=branco"},
    {kDetalhe, "193-205", "193-205!=branco"},
    {kDetalhe, "206-218", "206-218!=branco"},
    {kDetalhe, "322-324", "322-324!=branco"},
    {kDetalhe, "325-326", "325-326!=branco"},
    {kDetalhe, "352-355", "352-355!=branco"},
    {kDetalhe, "357-369", "357-369!=branco"},
    {kDetalhe, "370-371", "370-371!=branco"},
    {Trailer, "1 28-40 395-400"},
};

// Banrisul CNAB 240 ("Numérico", and the codes the manual gives as digits without the word: 143,
// 59 and 61 of segment P, 66 of segment R). The account's check digit, "Numérico" in the file
// header and "Alfanumérico" wherever else it goes, is left out; so are 224 and 225-227 of segment
// P, codes and days the manual does not call numeric, and 181-195, "Numérico válido ou branco".
const std::vector<Figura> kBanrisul240 = {
    {Cabecalho, "1-3 4-7 8 18 19-32 33-52 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171 226-228"},
    {CabecalhoLote, "1-3 4-7 8 10-11 12-13 14-16 18 19-33 34-53 54-58 60-71 184-191 192-199 200-207"},
    {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 38-57 59 61 78-85 86-100 101-105 110-117 118 119-126 127-141 142 143-150 "
        "151-165 166-180 221 222-223 230-239"},
    {P, "181-195", "181-195!=branco"},
    {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
    {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 66 67-74 75-89 180-182 183-186 187-199 200-207"},
    {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
    {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
};

// HSBC CNAB 400 ("Numérico"). Interest (note 10) is an amount, or blanks, "T" and a rate; 206-218
// holds the abatement of 04 and 05, zeros, or the fine as its instruction lays it out (note 9:
// blanks at 216-218 after 15, at 206-211 after 73 and 74); 392-393 "Numérico se utilizada e Brancos
// se não utilizada". 313-314 is left blank (instructions 71 and 72 are the host's), and the CEP's
// suffix is "Alfanumérico".
constexpr const char* kSemMultaHSBC =
    "109-110!=04|05 157-158!=15|16|19|22|24|29|73|74 159-160!=15|16|19|22|24|29|73|74";
const std::vector<Figura> kHSBC400 = {
    {Cabecalho, "1 2 10-11 27 28-31 32-33 34-44 77-79 95-100 101-105 395-400"},
    {kDetalhe, "1 2-3 4-17 18 19-22 23-24 25-35 63-73 74-79 80-90 91-96 97-107 108 109-110 121-126 127-139 140-142 "
               "143-147 148-149 151-156 157-158 159-160 174-179 180-192 193-205 219-220 221-234 327-331 394 395-400"},
    {kDetalhe, "161-173", "169!=T"},
    {kDetalhe, "170-173", "169=T"},
    {kDetalhe, "206-218", "109-110=04|05"},
    {kDetalhe, "206-218", kSemMultaHSBC},
    {kDetalhe, "206-218", "157-158=19|22|24"},
    {kDetalhe, "206-218", "159-160=19|22|24"},
    {kDetalhe, "206-215", "157-158=15"},
    {kDetalhe, "206-215", "159-160=15"},
    {kDetalhe, "212-218", "157-158=73|74"},
    {kDetalhe, "212-218", "159-160=73|74"},
    {kDetalhe, "392-393", "392-393!=branco"},
    {Trailer, "1 395-400"},
};

// Citibank CNAB 240: FEBRABAN's "Num" columns of the records its Part writes.
const std::vector<Figura> kCitiBank240 = {
    {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
    {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
    {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 58 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 142 "
        "143-150 151-165 166-180 181-195 221 222-223 224 228-229 230-239"},
    {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
    {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
    {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
};

const bool kFiguras = RegistraFiguras({
    {{cobBanrisul}, c400, "banrisul-cnab400.txt", kBanrisul400},
    {{cobBanrisul}, c240, "banrisul-cnab240.txt", kBanrisul240},
    {{cobHSBC}, c400, "hsbc-cnab400.txt", kHSBC400},
    {{cobCitiBank}, c240, "febraban-cnab240-v10-btg.txt, as the Citibank CNAB 240 Part writes it", kCitiBank240},
});

// The banks' answers. Banrisul's return occurrences (07.3T; the CNAB 400's 109-110): each
// instruction's confirmation, and the rejection, CNAB 240's 26 and CNAB 400's 03 ("para
// concessão/cancelamento de abatimento indica o erro"), with a reason; the change of "uso da
// empresa", which no export can send, and of the protest's days, whose 18 "Alteração de
// instruções" answers any instruction's change, left out. No Citibank manual of its collection returns is
// kept.
const bool kRespostas = RegistraRespostas({
    {{cobBanrisul},
     c240,
     "banrisul-cnab240.txt",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 ProtestoFinsFalimentares=15 "
     "Protestar=19 SustarProtesto=20 CancelarInstrucaoProtesto=20 AlterarOutrosDados=27 OutrasOcorrencias=27",
     "26:41"},
    {{cobBanrisul},
     c400,
     "banrisul-cnab400.txt",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "AlterarSeuNumero=16 Protestar=19 SustarProtesto=20 CancelarRateioCredito=69",
     "03:33"},
    // Note 13: each instruction's confirmation; 03 rejects an instruction too, its code of note 14
    // at 302-303.
    {{cobHSBC},
     c400,
     "hsbc-cnab400.txt",
     "Baixar=10 ConcederAbatimento=12 CancelarAbatimento=13 ProrrogarVencimento=14 AlterarVencimento=14 "
     "AlterarControleParticipante=27 AlterarSeuNumero=27 AlterarNumeroControle=27 Protestar=22 SustarProtesto=23 "
     "CancelarInstrucaoProtesto=23 NaoCobrarJurosMora=21 DispensarJuros=21 ConcederDesconto=72 CancelarDesconto=73 "
     "ProtestoFinsFalimentares=22",
     "03:53"},
});

}  // namespace
}  // namespace tavro::teste
