[
  {"time": 5, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 5, "path": ["2_8_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 22, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 5, "path": ["2_8_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 32, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 1, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 6, "path": ["2_8_a", "2_8_b", "2_8_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 6, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 7, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 33, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 1, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 19, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 7, "path": ["2_8_a", "2_8_b", "2_8_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 22, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 8, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 20, "monsterGrade": 1, "count": 8, "path": ["2_8_1", "2_8_2", "2_8_3", "2_8_4"]}
]
