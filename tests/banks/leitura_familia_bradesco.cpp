// The remittances of the layouts in Bradesco's family that write records of their own, as their
// banks read them: BIC, Uniprime Norte do Paraná, Cresol SC/RS and Cresol, Pine and Pine through
// Bradesco, Alfa. Uniprime, Money Plus and Athena write Bradesco's records as they are and are read
// with Bradesco's tables (leitura_bradesco.cpp). Where no manual of the bank is kept, the layout's
// own record decides, read against Bradesco's manual where the layout follows Bradesco's record.

#include "banks/leitura.h"

namespace tavro::teste {
namespace {

using enum Papel;
using enum TZuvoTipoCobranca;

constexpr Registro kDetalhe = Tipo('1'), kMensagens = Tipo('2');

// Bradesco's type 2 record with the title's first four lines, where the detail has no field for
// a message.
const std::vector<Campo> kQuatroMensagens = {
    {kMensagens, 2, 81, Mensagem},
    {kMensagens, 82, 161, Mensagem},
    {kMensagens, 162, 241, Mensagem},
    {kMensagens, 242, 321, Mensagem},
};

const bool kRegistrado = RegistraLeituras({
    {{cobBicBanco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, a type 1 and a type 2 per title",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 111, 120, NumeroDocumento},
              // "0700" asks the protest, its calendar days at 392-393; "00" nothing; "9999" beside
              // the movement 31.
              {kDetalhe, 157, 158, Instrucao, "00=Nenhum 07=ProtestoCorridos@392-393 99=Nenhum"},
              // "2" a percentage of the title's value from its date, "3" no fine; the date is the
              // first day of the fine, the day after the due date at the earliest.
              {kDetalhe, 353, 353, MultaCodigo, "2=Percentual 3=Nenhuma"},
              {kDetalhe, 354, 359, MultaData, "ddmmyy >vencimento"},
              {kDetalhe, 360, 372, MultaValor, "2"},
              // The guarantor by its document alone; the record has no field for its name.
              {kMensagens, 150, 164, AvalistaDocumento},
              // The layout's table of 109-110.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "08=AlterarNumeroControle 09=Protestar 18=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
               "19=CancelarInstrucaoProtesto|SustarProtestoManterCarteira 31=OutrasOcorrencias|AlterarOutrosDados"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 04=CS 11=ND 12=DS"},
            }})},
    {{cobUniprimeNortePR},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, Bradesco's type 1 with its own instructions",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
              {kDetalhe, 67, 70, MultaValor, "2"},
              {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
              {kDetalhe, 111, 120, NumeroDocumento},
              // The instruction and its days: "01" protest in calendar days, "02" in business days,
              // "07" negative listing, "03" (or "00") neither.
              {kDetalhe, 157, 158, Instrucao,
               "00=Nenhum 03=Nenhum 01=ProtestoCorridos@159-160 02=ProtestoUteis@159-160 "
               "07=NegativacaoCorridos@159-160"},
              // The codes the layout's detail writes and its table reads back (22, 68 and 69).
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 03=ProtestoFinsFalimentares 04=ConcederAbatimento 05=CancelarAbatimento "
               "06=AlterarVencimento 07=AlterarControleParticipante 08=AlterarNumeroControle 09=Protestar "
               "18=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
               "19=CancelarInstrucaoProtesto|SustarProtestoManterCarteira 20=AlterarValorTitulo "
               "22=TransfCessaoCreditoIDProd10 23=TransferenciaCarteira 24=DevTransferenciaCarteira "
               "31=OutrasOcorrencias|AlterarOutrosDados 68=AcertarRateioCredito 69=CancelarRateioCredito"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=NS 04=CS 05=REC 10=LC 11=ND 12=DS 99=Outros"},
            },
            kQuatroMensagens})},
    {{cobBancoCresolSCRS, cobBancoCresol},
     TZuvoLayoutRemessa::c400,
     "cresol-cnab400-remessa.txt",
     Junta({CobrancaBradesco400(),
            {
              // 066 "Se = 2 considerar percentual de multa. Se = 0, sem multa".
              {kDetalhe, 66, 66, MultaCodigo, "0=Nenhuma 2=Percentual"},
              {kDetalhe, 67, 70, MultaValor, "2"},
              {kDetalhe, 0, 0, MultaData, "DiaSeguinte"},
              {kDetalhe, 111, 120, NumeroDocumento},
              // 157-160 "Primeira/Segunda instrução: Branco": no protest and no write-off, but for
              // "9999" with 31 ("para cancelar o protesto automático").
              {kDetalhe, 157, 158, Instrucao, "branco=Nenhum", "109-110!=31"},
              {kDetalhe, 157, 158, Instrucao, "branco=Nenhum 99=Nenhum", "109-110=31"},
              // 315-326 "Primeira Mensagem" and 335-394 "Sacador/Avalista ou Segunda Mensagem":
              // Branco, and the file has no message record: the lines are printed only.
              // "109 - 110 Identificação da Ocorrência" whole.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "09=Protestar 10=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
               "11=SustarProtestoManterCarteira|CancelarInstrucaoProtesto "
               "31=AlterarOutrosDados|OutrasOcorrencias|NaoProtestar"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              // "148 - 149 Espécie de Título", with the component's abbreviations.
              {kDetalhe, 148, 149, Especie,
               "01=CH 02=DM 04=DS 06=DR 07=LC 12=NP 17=RC 19=ND 26=WR 27=DE 28=DAM 29=DU 30=EC 99=OU"},
            }})},
    {{cobBancoCresol},
     TZuvoLayoutRemessa::c240,
     "no manual kept: FEBRABAN's segments (febraban-cnab240-v10-btg.txt) with the layout's own codes",
     {
         {P, 63, 77, NumeroDocumento},  // C011
         // C018, with the layout's "0" for no interest.
         {P, 118, 118, JurosCodigo, "0=Nenhum 1=ValorDia 2=TaxaMensal"},
         // C019 "A data informada deverá ser maior que a Data de Vencimento".
         {P, 119, 126, JurosData, "ddmmyyyy >vencimento"},
         {P, 127, 141, JurosValor, "2"},
         {P, 142, 142, DescontoCodigo, kDescontoC021},
         {P, 143, 150, DescontoData, "ddmmyyyy"},
         {P, 151, 165, DescontoValor, "2"},
         {P, 181, 195, AbatimentoValor, "2"},
         {P, 221, 221, ProtestoCodigo, "1=Corridos 2=Uteis 3=Nenhum"},  // C026
         {P, 222, 223, ProtestoDias},                                    // C027
         // The layout's code is "0" and no days: it sends no write-off.
         {P, 224, 224, BaixaCodigo, "0=Nenhum"},
         {Q, 155, 169, AvalistaDocumento},
         {Q, 170, 209, AvalistaNome},
         {R, 18, 18, Desconto2Codigo, kDescontoC021},
         {R, 19, 26, Desconto2Data, "ddmmyyyy"},
         {R, 27, 41, Desconto2Valor, "2"},
         {R, 42, 42, Desconto3Codigo, kDescontoC021},
         {R, 43, 50, Desconto3Data, "ddmmyyyy"},
         {R, 51, 65, Desconto3Valor, "2"},
         // G073 "1 = Valor Fixo, 2 = Percentual"; "0" where the title has none.
         {R, 66, 66, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
         // G074 "a partir da" date: the due date itself would charge a payment on time.
         {R, 67, 74, MultaData, "ddmmyyyy >vencimento"},
         {R, 75, 89, MultaValor, "2"},
         // The codes the layout's segments write, FEBRABAN's C004.
         {P, 16, 17, Movimento,
          "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento 09=Protestar "
          "10=CancelarInstrucaoProtestoBaixa|SustarProtestoBaixarTitulo "
          "11=CancelarInstrucaoProtesto|SustarProtestoManterCarteira"},
         {P, 78, 85, Vencimento, "ddmmyyyy"},   // C012
         {P, 86, 100, ValorTitulo, "2"},         // G070
         // The layout's kinds, its every other one "99".
         {P, 107, 108, Especie, "01=CH 02=DM 04=DS 06=DR 07=LC 12=NP 17=RC 19=ND 32=BDP 99=OU"},
     }},
    {{cobBancoPine, cobBancoPineBradesco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own records (type 1, type 2 messages, type 5 guarantor)",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 38, 62, NumeroDocumento},
              // "0" no fine, "1" an amount in cents, "2" a rate with four decimals; the days after the
              // due date it runs from.
              {kDetalhe, 90, 90, MultaCodigo, "0=Nenhuma 1=Valor 2=Percentual"},
              {kDetalhe, 91, 103, MultaValor, "Valor:2 Percentual:4"},
              {kDetalhe, 104, 105, MultaData, "dias"},
              {kDetalhe, 352, 391, AvalistaNome},
              {Tipo('5'), 124, 137, AvalistaDocumento},
              // "20" and five lines of 69.
              {kMensagens, 3, 71, Mensagem},
              {kMensagens, 72, 140, Mensagem},
              {kMensagens, 141, 209, Mensagem},
              {kMensagens, 210, 278, Mensagem},
              {kMensagens, 279, 347, Mensagem},
              // The layout's table of 109-110; a protest instruction (09) asks the protest of the
              // calendar days at 392-393.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "09=Protestar 10=NaoProtestar 18=SustarProtesto 47=AlterarValorTitulo"},
              {kDetalhe, 109, 110, ProtestoCodigo, "09=Corridos", "109-110=09"},
              {kDetalhe, 392, 393, ProtestoDias},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=CH 04=LC 05=RE 08=AS 12=DS 31=CD 99=OU"},
            }})},
    {{cobBancoAlfa},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's own record, Bradesco's shape",
     Junta({CobrancaBradesco400(),
            {
              {kDetalhe, 111, 120, NumeroDocumento},
              // "06" and the protest's calendar days; "9999" beside the movement 31; a write-off goes
              // with the host's own instruction.
              {kDetalhe, 157, 158, Instrucao, "00=Nenhum 06=ProtestoCorridos@159-160 99=Nenhum"},
              {kDetalhe, 335, 349, AvalistaDocumento},
              {kDetalhe, 352, 394, AvalistaNome},
              // The layout's table of 109-110.
              {kDetalhe, 109, 110, Movimento,
               "01=Registrar 02=Baixar 04=ConcederAbatimento 05=CancelarAbatimento 06=AlterarVencimento "
               "07=AlterarExclusivoCliente 08=AlterarNumeroTituloBeneficiario|AlterarSeuNumero 09=Protestar "
               "10=NaoProtestar 18=SustarProtestoBaixarTitulo|CancelarInstrucaoProtestoBaixa "
               "19=SustarProtestoManterCarteira|CancelarInstrucaoProtesto 31=AlterarOutrosDados|OutrasOcorrencias"},
              {kDetalhe, 121, 126, Vencimento, "ddmmyy"},
              {kDetalhe, 127, 139, ValorTitulo, "2"},
              // The layout's kinds, its every other one "99".
              {kDetalhe, 148, 149, Especie, "01=DM 02=NP 03=RC 04=NS 05=CH 99=OU"},
            },
            kQuatroMensagens})},
});

// The numeric columns of every record each layout writes: where no manual of the bank is kept, the
// layout's Part (its "9" and literal digits, or the numbers, dates, amounts and codes its table
// writes) in the columns of the record the layout follows. Check digits that may be a letter and
// the fields a manual lets hold blanks are left out.
const std::vector<Figura> kCabecalhoETrailer240 = {
    {Cabecalho, "1-3 4-7 8 18 19-32 53-57 59-70 143 144-151 152-157 158-163 164-166 167-171"},
    {CabecalhoLote, "1-3 4-7 8 10-11 14-16 18 19-33 54-58 60-71 184-191 192-199 200-207"},
    {TrailerLote, "1-3 4-7 8 18-23 24-29 30-46 47-52 53-69 70-75 76-92 93-98 99-115"},
    {Trailer, "1-3 4-7 8 18-23 24-29 30-35"},
};

std::vector<Figura> Cresol240() {
  std::vector<Figura> f = kCabecalhoETrailer240;
  f.insert(f.end(), {
      // The layout's own nosso número field (46-57) and wallet (58) are left out.
      {P, "1-3 4-7 8 9-13 16-17 18-22 24-35 38-45 59 61 78-85 86-100 101-105 107-108 110-117 118 119-126 127-141 "
          "142 143-150 151-165 166-180 181-195 221 222-223 224 228-229"},
      {Q, "1-3 4-7 8 9-13 16-17 18 19-33 129-133 134-136 154 155-169 210-212"},
      {R, "1-3 4-7 8 9-13 16-17 18 19-26 27-41 42 43-50 51-65 67-74 75-89 200-207 208-210 211-215 217-228 231"},
  });
  return f;
}

const bool kFiguras = RegistraFiguras({
    {{cobBicBanco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's Part",
     {
         {Cabecalho, "27-36 44-46 77-79 95-100 101-105 109-115 395-400"},
         {kDetalhe, "1 4-18 19-28 63 121-126 127-139 140-142 143-147 151-156 161-173 174-179 180-192 193-205 "
                    "206-218 221-235 354-359 360-372 394 395-400"},
         {kMensagens, "1 4-18 19-28 63 150-164 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobUniprimeNortePR},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's Part",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 111-117 395-400"},
         {kDetalhe, "1 21 22-24 25-29 30-36 63-65 66 67-70 71-81 93 109-110 121-126 127-139 151-156 157-160 "
                    "161-173 174-179 180-192 206-218 221-234 327-334 395-400"},
         {kMensagens, "1 395-400"},
         {Trailer, "1 395-400"},
     }},
    // The manual's "N" columns; its header leaves the date and the file's number blank ("Branco"),
    // and the detail the instructions (157-160) and the bank's fields.
    {{cobBancoCresolSCRS, cobBancoCresol},
     TZuvoLayoutRemessa::c400,
     "cresol-cnab400-remessa.txt",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 395-400"},
         {kDetalhe, "1 21-36 66 67-70 71-81 93 109-110 121-126 127-139 151-156 161-173 174-179 180-192 193-205 "
                    "206-218 219-220 221-234 327-331 332-334 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobBancoCresol},
     TZuvoLayoutRemessa::c240,
     "no manual kept: FEBRABAN's segments (febraban-cnab240-v10-btg.txt)",
     Cresol240()},
    {{cobBancoPine, cobBancoPineBradesco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's Part",
     {
         {Cabecalho, "1 2 10-11 77-79 95-100 395-400"},
         {kDetalhe, "1 2-3 4-17 90 91-103 104-105 109-110 121-126 127-139 140-142 143-147 151-156 157-158 159-160 "
                    "161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 392-393 394 395-400"},
         {kMensagens, "1-2 395-400"},
         {Tipo('4'), "1 395-400"},
         {Tipo('5'), "1 122-123 124-137 395-400"},
         {Trailer, "1 395-400"},
     }},
    {{cobBancoAlfa},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's Part",
     {
         {Cabecalho, "1 2 10-11 27-46 77-79 95-100 111-117 395-400"},
         {kDetalhe, "1 21 22-24 25-29 30-36 63-65 66-70 71-81 83-92 93 109-110 121-126 127-139 140-142 143-147 "
                    "151-156 157-160 161-173 174-179 180-192 193-205 206-218 219-220 221-234 327-334 335-349 "
                    "395-400"},
         {kMensagens, "1 367-369 370-374 375-381 383-393 395-400"},
         {Trailer, "1 395-400"},
     }},
});

// The bank's answers to the instructions each layout sends, from the return tables the layouts read:
// a write-off by file is confirmed as "09 Baixado Automaticamente via Arquivo" (its motive 10
// "Baixa comandada pelo cliente").
const bool kRespostas = RegistraRespostas({
    {{cobBicBanco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's return table",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtesto=20 "
     "SustarProtestoManterCarteira=20 OutrasOcorrencias=33 AlterarOutrosDados=33",
     "32"},
    {{cobUniprimeNortePR},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the family's CNAB 400 return table",
     "Baixar=09 ProtestoFinsFalimentares=25 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 "
     "AlterarControleParticipante=21 Protestar=19 CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 "
     "CancelarInstrucaoProtesto=20 SustarProtestoManterCarteira=20 OutrasOcorrencias=33 AlterarOutrosDados=33 "
     "AcertarRateioCredito=68 CancelarRateioCredito=69",
     "32"},
    // Cresol SC/RS's returns come from Bradesco, under its number.
    {{cobBancoCresolSCRS},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt, 109-110 of the return",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarOutrosDados=33 OutrasOcorrencias=33",
     "32"},
    // The codes of the manual's table lost from its text (08 to 50) are FEBRABAN's C044, which
    // the rows kept follow (04 and 05 transfers, 07 discount, 51 to 54 DDA).
    {{cobBancoCresol},
     TZuvoLayoutRemessa::c400,
     "cresol-cnab400-retorno.txt, 109-110, and febraban-cnab240-v10-btg.txt C044",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarOutrosDados=27 OutrasOcorrencias=27",
     "26"},
    {{cobBancoCresol},
     TZuvoLayoutRemessa::c240,
     "no manual kept: the family's CNAB 240 return table, FEBRABAN's C044",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "CancelarInstrucaoProtestoBaixa=20 SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtesto=20 "
     "SustarProtestoManterCarteira=20",
     "26"},
    // "Baixa Automática" is the bank's own write-off, not the answer to one asked.
    {{cobBancoPine, cobBancoPineBradesco},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's return table",
     "ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 SustarProtesto=20 "
     "NaoProtestar=24",
     "16"},
    {{cobBancoAlfa},
     TZuvoLayoutRemessa::c400,
     "no manual kept: the layout's return table",
     "Baixar=09 ConcederAbatimento=12 CancelarAbatimento=13 AlterarVencimento=14 Protestar=19 "
     "SustarProtestoBaixarTitulo=20 CancelarInstrucaoProtestoBaixa=20 SustarProtestoManterCarteira=20 "
     "CancelarInstrucaoProtesto=20 AlterarOutrosDados=33 OutrasOcorrencias=33",
     "32"},
});

}  // namespace
}  // namespace tavro::teste
